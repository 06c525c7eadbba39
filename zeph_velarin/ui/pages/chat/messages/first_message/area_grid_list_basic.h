#pragma once

#include "data/models/area_detail.h"

#include <functional>

class QWidget;

namespace zeph {

/// Where the home page's create-channel and invite-others dialogs open from. Both stay inert
/// until the home page fills them.
struct AreaGridListBasic {
    /// Opens the create-channel dialog under the area's first channel group.
    static std::function<void(const QString &areaId, const QString &groupId)> &showCreateChannelDialog();
    /// Opens the invitation dialog of the area over the window of `context`: its details, and a
    /// target of no channel with the area id as extra.
    static std::function<void(QWidget *context, const AreaDetail &area, const QString &channelName,
                              const QString &channelId, const QString &extra)> &showInvitation();
};

} // namespace zeph
