#pragma once

#include <QWidget>

namespace zeph {

/// A chat page's column: header, the message list taking the rest, the send bar; the editor
/// overlay above it all.
class MessagesPageLayout final : public QWidget {
    Q_OBJECT
public:
    MessagesPageLayout(QWidget *header, QWidget *list, QWidget *sendBar, QWidget *overlay, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_column;
    QWidget *m_overlay;
};

} // namespace zeph
