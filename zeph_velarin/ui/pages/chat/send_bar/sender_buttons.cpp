#include "ui/pages/chat/send_bar/sender_buttons.h"

#include <QHBoxLayout>

namespace zeph {

SenderButtons::SenderButtons(QWidget *sendButton, const QList<QWidget *> &buttons, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SenderButtons"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 16, 0);
    row->setSpacing(0);
    row->addWidget(sendButton, 0, Qt::AlignBottom);
    for (QWidget *button : buttons) {
        row->addSpacing(10);
        row->addWidget(button, 0, Qt::AlignBottom);
    }
}

} // namespace zeph
