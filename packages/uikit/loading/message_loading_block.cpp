#include "uikit/loading/message_loading_block.h"

#include "uikit/loading/loading_blocks.h"
#include "uikit/loading/loading_circle.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

MessageLoadingBlock::MessageLoadingBlock(const QList<QList<qreal>> &rows, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(7, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new LoadingCircle(30), 0, Qt::AlignTop);
    row->addSpacing(10);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(6);
    for (int i = 0; i < rows.size(); ++i) {
        column->addWidget(i == 0 ? new LoadingBlocks(14, true, rows[i]) : new LoadingBlocks(16, false, rows[i]), 0,
                          Qt::AlignLeft);
    }
    column->addStretch();
    row->addLayout(column);
    row->addStretch();
}

} // namespace ui
