#include "ui/pages/chat/send_bar/tags/send_bar_tags_container.h"

#include <QHBoxLayout>

namespace zeph {

SendBarTagsContainer::SendBarTagsContainer(QList<QWidget *> tags, QWidget *parent)
    : QWidget(parent)
    , m_tags(std::move(tags))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (QWidget *tag : m_tags) {
        row->addWidget(tag);
    }
    row->addStretch(1);
    setVisible(!m_tags.isEmpty());
}

} // namespace zeph
