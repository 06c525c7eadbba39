#include "ui/pages/chat/send_bar/send_bar_item_container.h"

#include <QHBoxLayout>

namespace zeph {

SendBarItemContainer::SendBarItemContainer(const QList<QWidget *> &children, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(180, 34);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < children.size(); ++i) {
        if (i > 0) {
            row->addStretch(1);
        }
        row->addWidget(children[i]);
    }
}

} // namespace zeph
