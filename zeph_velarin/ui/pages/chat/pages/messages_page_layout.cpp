#include "ui/pages/chat/pages/messages_page_layout.h"

#include <QVBoxLayout>

namespace zeph {

MessagesPageLayout::MessagesPageLayout(QWidget *header, QWidget *list, QWidget *sendBar, QWidget *overlay, QWidget *parent)
    : QWidget(parent)
    , m_column(new QWidget(this))
    , m_overlay(overlay)
{
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(list, 1);
    column->addWidget(sendBar);
    if (m_overlay != nullptr) {
        m_overlay->setParent(this);
        m_overlay->raise();
    }
}

void MessagesPageLayout::resizeEvent(QResizeEvent *)
{
    m_column->setGeometry(rect());
    if (m_overlay != nullptr) {
        m_overlay->setGeometry(rect());
    }
}

} // namespace zeph
