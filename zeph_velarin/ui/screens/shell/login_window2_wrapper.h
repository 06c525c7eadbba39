#pragma once

#include <QWidget>

namespace zeph {

/// "/login".
class LoginWindow2Wrapper final : public QWidget {
    Q_OBJECT

public:
    explicit LoginWindow2Wrapper(QWidget *parent = nullptr);
};

} // namespace zeph
