#pragma once
// The frame of the sign-in pages and their two footers.

#include <QWidget>

namespace zeph {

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

} // namespace zeph
