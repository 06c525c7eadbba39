#pragma once

#include <QWidget>

namespace zeph {

/// "消息管理权限" above its part of the role editor: one line at most 558 wide, 22 px high.
class MessagePermissionHeader final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("消息管理权限");
    explicit MessagePermissionHeader(QWidget *parent = nullptr);
};

} // namespace zeph
