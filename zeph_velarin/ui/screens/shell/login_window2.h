#pragma once

#include <QWidget>

namespace zeph {

/// The sign-in window: the login form, the tray without "显示主界面", the sign-in pages under
/// a 35-pixel draggable title bar whose close ends the client.
class LoginWindow2 final : public QWidget {
    Q_OBJECT

public:
    explicit LoginWindow2(QWidget *parent = nullptr);
};

} // namespace zeph
