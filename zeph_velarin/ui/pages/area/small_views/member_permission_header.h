#pragma once

#include <QWidget>

namespace zeph {

/// "成员管理权限" above its part of the role editor: one line at most 558 wide, 22 px high.
class MemberPermissionHeader final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("成员管理权限");
    explicit MemberPermissionHeader(QWidget *parent = nullptr);
};

} // namespace zeph
