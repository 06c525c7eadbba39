#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

/// The same footer with only "返回" and a left chevron.
class LoginPageBackArea final : public QWidget {
    Q_OBJECT
public:
    explicit LoginPageBackArea(std::function<void()> onBack, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
