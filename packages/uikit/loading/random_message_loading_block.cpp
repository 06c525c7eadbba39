#include "uikit/loading/random_message_loading_block.h"

#include "uikit/loading/message_loading_block.h"

#include <QRandomGenerator>
#include <QVBoxLayout>

namespace ui {

const QList<QList<QList<qreal>>> &RandomMessageLoadingBlock::layouts()
{
    static const QList<QList<QList<qreal>>> all = {
        {{27, 83}, {446}, {362}, {287}},
        {{60, 82}, {199}, {277}, {446}, {150}},
        {{108, 81}, {232}},
        {{60, 56}, {158}, {269}},
        {{60, 82}, {350}, {193}},
        {{108, 81}, {242}, {150}, {181}},
        {{60, 82}, {294}, {411}},
    };
    return all;
}

RandomMessageLoadingBlock::RandomMessageLoadingBlock(QWidget *parent, std::function<int(int)> pick) : QWidget(parent)
{
    const int count = static_cast<int>(layouts().size());
    m_index = pick ? qBound(0, pick(count), count - 1) : QRandomGenerator::global()->bounded(count);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 22);
    column->setSpacing(0);
    column->addWidget(new MessageLoadingBlock(layouts()[m_index]));
}

} // namespace ui
