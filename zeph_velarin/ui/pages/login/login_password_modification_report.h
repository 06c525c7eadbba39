#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

/// "设置成功" with the success picture and "进入主界面", which calls back with the stored value.
class LoginPasswordModificationReport final : public QWidget {
    Q_OBJECT
public:
    LoginPasswordModificationReport(std::function<void(bool)> onEnter, bool value, QWidget *parent = nullptr);
};

} // namespace zeph
