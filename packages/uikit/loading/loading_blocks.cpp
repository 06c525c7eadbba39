#include "uikit/loading/loading_blocks.h"

#include "uikit/loading/rounded_loading_block.h"

#include <QHBoxLayout>

#include <numeric>

namespace ui {

LoadingBlocks::LoadingBlocks(qreal height, bool separate, const QList<qreal> &widths, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    const auto addBar = [&](qreal width) {
        row->addWidget(new RoundedLoadingBlock(width, height));
        row->addSpacing(8);
    };
    if (separate) {
        for (qreal width : widths) {
            addBar(width);
        }
    } else {
        addBar(std::accumulate(widths.begin(), widths.end(), 0.0));
    }
}

} // namespace ui
