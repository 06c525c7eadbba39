#pragma once
// The frame of the sign-in pages and their two footers.

#include <QWidget>

#include <functional>

namespace zeph {

class AuthBloc;

/// The 630x380 frame: the two logos at the left, the content at left 310, right 20 and the
/// given top, the footer along the bottom.
class LoginLayout final : public QWidget {
    Q_OBJECT
public:
    LoginLayout(QWidget *content, QWidget *footer, int top = 50, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content;
    QWidget *m_footer;
    int m_top;
};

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

/// The same footer with only "返回" and a left chevron.
class LoginPageBackArea final : public QWidget {
    Q_OBJECT
public:
    explicit LoginPageBackArea(std::function<void()> onBack, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zeph
