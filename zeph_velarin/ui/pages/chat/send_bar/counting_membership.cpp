#include "ui/pages/chat/send_bar/counting_membership.h"

namespace zeph {

QCoro::Task<> CountingMembership::showVipDialog(QWidget *context, MainBlocsProvider *tree)
{
    Q_UNUSED(context);
    Q_UNUSED(tree);
    ++shown;
    co_return;
}

} // namespace zeph
