#include "ui/pages/chat/messages/first_message/area_grid_list_basic.h"

#include <QString>

namespace zeph {

std::function<void(const QString &, const QString &)> &AreaGridListBasic::showCreateChannelDialog()
{
    static std::function<void(const QString &, const QString &)> hook;
    return hook;
}

} // namespace zeph
