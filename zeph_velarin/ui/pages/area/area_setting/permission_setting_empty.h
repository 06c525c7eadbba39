#pragma once

#include <QWidget>

namespace zeph {

/// The role editor without anything to list: a picture and "暂无权限", centred in 566 x 324
/// below a 74 px gap.
class PermissionSettingEmpty final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("暂无权限");
    explicit PermissionSettingEmpty(QWidget *parent = nullptr);
};

} // namespace zeph
