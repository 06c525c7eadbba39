#include "ui/pages/chat/send_bar/counting_membership.h"

namespace zeph {

QCoro::Task<> CountingMembership::showVipDialog(QWidget *context)
{
    Q_UNUSED(context);
    ++shown;
    co_return;
}

} // namespace zeph
