#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

class AuthBloc;

/// The 60-high footer: the agreement row on the left and, with a text, a link with a right
/// chevron on the right.
class LoginViewButton final : public QWidget {
    Q_OBJECT
public:
    LoginViewButton(AuthBloc &auth, const QString &siteUrl, std::function<void()> onTap = {}, const QString &text = {},
                    QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
