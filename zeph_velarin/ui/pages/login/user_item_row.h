#pragma once

#include <QWidget>

namespace zeph {

/// The account's avatar, 84 across, centred in a 100x100 box.
class UserItemRow final : public QWidget {
    Q_OBJECT
public:
    explicit UserItemRow(const QString &avatar, QWidget *parent = nullptr);
};

} // namespace zeph
