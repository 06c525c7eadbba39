#pragma once

#include "data/models/area_detail.h"

#include <functional>

class QWidget;

namespace zeph {

/// Where the home page's create-channel dialog opens from; inert until the home page fills it.
struct AreaGridListBasic {
    /// Opens the create-channel dialog under the area's first channel group.
    static std::function<void(const QString &areaId, const QString &groupId)> &showCreateChannelDialog();
};

} // namespace zeph
