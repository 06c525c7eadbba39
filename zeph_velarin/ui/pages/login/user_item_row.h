#pragma once

#include <QWidget>

namespace zeph {

class ImageSource;
class UserSource;

/// The account's avatar, 84 across, centred in a 100x100 box.
class UserItemRow final : public QWidget {
    Q_OBJECT
public:
    UserItemRow(const QString &avatar, UserSource &users, ImageSource &images, QWidget *parent = nullptr);
};

} // namespace zeph
