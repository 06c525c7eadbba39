#pragma once

#include "ui/pages/area/small_views/permission_header.h"

namespace zeph {

/// "消息管理权限" above its part of the role editor.
class MessagePermissionHeader final : public PermissionHeader {
public:
    static inline const QString kText = QStringLiteral("消息管理权限");
    explicit MessagePermissionHeader(QWidget *parent = nullptr)
        : PermissionHeader(kText, QStringLiteral("MessagePermissionHeader"), parent)
    {
    }
};

} // namespace zeph
