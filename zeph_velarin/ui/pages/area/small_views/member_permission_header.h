#pragma once

#include "ui/pages/area/small_views/permission_header.h"

namespace zeph {

/// "成员管理权限" above its part of the role editor.
class MemberPermissionHeader final : public PermissionHeader {
public:
    static inline const QString kText = QStringLiteral("成员管理权限");
    explicit MemberPermissionHeader(QWidget *parent = nullptr)
        : PermissionHeader(kText, QStringLiteral("MemberPermissionHeader"), parent)
    {
    }
};

} // namespace zeph
