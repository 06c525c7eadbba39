#pragma once

#include <QWidget>

namespace zeph {

/// "域管理权限" above the area permission editor: one line at most 558 wide, 22 px high.
class AreaPermissionHeader final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("域管理权限");
    explicit AreaPermissionHeader(QWidget *parent = nullptr);
};

} // namespace zeph
