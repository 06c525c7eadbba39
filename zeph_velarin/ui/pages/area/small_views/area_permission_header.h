#pragma once

#include "ui/pages/area/small_views/permission_header.h"

namespace zeph {

/// "域管理权限" above the area permission editor.
class AreaPermissionHeader final : public PermissionHeader {
public:
    static inline const QString kText = QStringLiteral("域管理权限");
    explicit AreaPermissionHeader(QWidget *parent = nullptr)
        : PermissionHeader(kText, QStringLiteral("AreaPermissionHeader"), parent)
    {
    }
};

} // namespace zeph
