#pragma once

#include <QList>
#include <QWidget>

namespace zeph {

/// The send button, a 10-px gap, the other buttons 10 px apart, and 16 px at the end.
class SenderButtons final : public QWidget {
    Q_OBJECT
public:
    SenderButtons(QWidget *sendButton, const QList<QWidget *> &buttons, QWidget *parent = nullptr);
};

} // namespace zeph
