#include "ui/pages/area/page/loading_channel_list.h"

#include "uikit/loading/loading_block.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

LoadingChannelList::LoadingChannelList(QWidget *parent)
    : QWidget(parent)
{
    // The fixed pattern of long (true) and short blocks under the first long one.
    static const bool kLong[] = {false, true, true, true, true, true, true, false, true, true, true, false, true};
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 10, 0, 0);
    column->setSpacing(0);
    auto addBlock = [column](bool isLong) {
        auto *holder = new QWidget;
        auto *l = new QHBoxLayout(holder);
        l->setContentsMargins(0, 7, 0, 7);
        l->addWidget(new ui::LoadingBlock(isLong ? 180 : 75, 22));
        l->addStretch(1);
        column->addWidget(holder);
    };
    addBlock(true);
    for (bool isLong : kLong) {
        addBlock(isLong);
    }
    column->addStretch(1);
}

} // namespace zeph
