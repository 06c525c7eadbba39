#include "ui/pages/area/voice_channel_detail/voice_channel_detail_content.h"

#include "bloc/observe.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "timing/durations.h"
#include "ui/pages/area/voice_channel_detail/interaction_stickers.h"
#include "ui/pages/area/voice_channel_detail/voice_card_parts.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_card.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_layout.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace zeph {

namespace vd = voice_detail;

VoiceChannelDetailContent::VoiceChannelDetailContent(VoiceBandContextPtr context, QPointer<VoiceStickerOverlay> overlay,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_overlay(std::move(overlay))
    , m_scroll(new QScrollArea(this))
    , m_canvas(new QWidget)
{
    setObjectName(QStringLiteral("voiceChannelDetailContent"));
    setFixedHeight(vd::kGridHeight);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows beyond the box scroll with the wheel; a bar would take a card's room.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_canvas->setAutoFillBackground(false);
    m_scroll->setWidget(m_canvas);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { materialize(); });
    if (VoiceChannelDetailBloc *detail = m_context->detail.data()) {
        bloc::observe(*detail, this, [this](const VoiceChannelDetailState &state) { follow(state); });
    }
}

VoiceChannelDetailContent::~VoiceChannelDetailContent() = default;

int VoiceChannelDetailContent::itemCountPerRow() const
{
    const int windowWidth = m_context->windowWidth ? m_context->windowWidth() : (window() ? window()->width() : width());
    return vd::itemCountPerRow(windowWidth);
}

qreal VoiceChannelDetailContent::cardWidth() const
{
    return vd::cardWidth(width(), itemCountPerRow());
}

QRect VoiceChannelDetailContent::cellRect(int index) const
{
    const int row = index / std::max(1, m_perRow);
    const int column = index % std::max(1, m_perRow);
    const qreal x = vd::kGap + column * (m_width + vd::kGap);
    const int y = vd::kGridTop + row * (vd::kCellHeight + vd::kGap);
    return QRect(int(std::lround(x)), y, int(std::floor(m_width)), vd::kCellHeight);
}

void VoiceChannelDetailContent::setCards(const QList<VoiceChannelCardItem> &cards, const QString &channelId)
{
    finishAnimations();
    if (channelId != m_channelId) {
        // Another channel's cards share nothing with these: no animations across a switch.
        m_channelId = channelId;
        qDeleteAll(m_cells);
        m_cells.clear();
        m_ids.clear();
        m_index.clear();
        m_cards.clear();
    }
    QStringList newIds;
    newIds.reserve(cards.size());
    QHash<QString, int> newIndex;
    newIndex.reserve(cards.size());
    for (const VoiceChannelCardItem &card : cards) {
        newIndex.insert(card.person, int(newIds.size()));
        newIds.append(card.person);
    }
    const vd::GridUpdatePlan plan = vd::gridUpdatePlan(m_ids, newIds);
    QSet<QString> joined;
    for (const vd::GridUpdatePlan::Step &step : plan.inserts) {
        joined.insert(step.uid);
    }
    // Leavers in view fade out where they stood; leavers out of view just go.
    for (const vd::GridUpdatePlan::Step &step : plan.removes) {
        if (VoiceChannelDetailCardWrapper *cell = m_cells.take(step.uid)) {
            m_leaving.append({cell, step.uid});
            fade(cell, false);
        }
    }
    m_cards = cards;
    m_ids = newIds;
    m_index = std::move(newIndex);
    if (!m_leaving.isEmpty()) {
        m_during = plan.during;
        m_duringIndex.clear();
        for (int i = 0; i < m_during.size(); ++i) {
            m_duringIndex.insert(m_during[i], i);
        }
    }
    // Cells that stay take their new card; changed places are not animated.
    for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
        const int at = m_index.value(it.key(), -1);
        if (at >= 0) {
            it.value()->setCard(m_cards[at], m_width);
        }
    }
    relayout();
    for (const QString &uid : std::as_const(joined)) {
        if (QWidget *cell = m_cells.value(uid)) {
            fade(cell, true);
        }
    }
}

void VoiceChannelDetailContent::fade(QWidget *cell, bool in)
{
    const auto duration = timing::scaled(std::chrono::milliseconds(kAnimationMs));
    if (duration.count() <= 0) {
        if (!in) {
            removeLeaving(cell);
        }
        return;
    }
    auto *effect = new QGraphicsOpacityEffect(cell);
    effect->setOpacity(in ? 0.0 : 1.0);
    cell->setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity", cell);
    animation->setDuration(int(duration.count()));
    animation->setStartValue(in ? 0.0 : 1.0);
    animation->setEndValue(in ? 1.0 : 0.0);
    animation->setObjectName(QStringLiteral("cellFade"));
    connect(animation, &QPropertyAnimation::finished, cell, [this, cell, in] {
        if (in) {
            cell->setGraphicsEffect(nullptr); // a shown card draws as without the effect
        } else {
            removeLeaving(cell);
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void VoiceChannelDetailContent::removeLeaving(QWidget *cell)
{
    for (qsizetype i = 0; i < m_leaving.size(); ++i) {
        if (m_leaving[i].cell == cell) {
            m_leaving.removeAt(i);
            break;
        }
    }
    cell->deleteLater();
    if (m_leaving.isEmpty()) {
        m_during.clear();
        m_duringIndex.clear();
        relayout();
    }
}

void VoiceChannelDetailContent::finishAnimations()
{
    for (const Leaving &leaving : std::as_const(m_leaving)) {
        delete leaving.cell.data();
    }
    m_leaving.clear();
    m_during.clear();
    m_duringIndex.clear();
    for (VoiceChannelDetailCardWrapper *cell : std::as_const(m_cells)) {
        cell->setGraphicsEffect(nullptr); // also stops its fade-in, which the effect owns
    }
}

void VoiceChannelDetailContent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
    relayout();
}

void VoiceChannelDetailContent::relayout()
{
    m_perRow = itemCountPerRow();
    m_width = cardWidth();
    const qsizetype count = m_during.isEmpty() ? m_ids.size() : m_during.size();
    const int rows = int((count + m_perRow - 1) / m_perRow);
    const int height = rows == 0 ? 0 : vd::kGridTop + rows * vd::kCellHeight + (rows - 1) * vd::kGap;
    m_canvas->resize(std::max(0, width()), std::max(height, 0));
    materialize();
}

VoiceChannelDetailCardWrapper *VoiceChannelDetailContent::makeCell(const VoiceChannelCardItem &card)
{
    auto *cell = new VoiceChannelDetailCardWrapper(m_context, card, m_width, m_overlay, m_canvas);
    if (VoiceChannelDetailCard *inner = cell->card()) {
        inner->setRecent(m_recent.value(card.person));
        inner->setStickers(m_flying.value(card.person));
    }
    cell->show();
    return cell;
}

void VoiceChannelDetailContent::materialize()
{
    const QStringList &order = m_during.isEmpty() ? m_ids : m_during;
    const int top = m_scroll->verticalScrollBar()->value();
    const int bottom = top + vd::kGridHeight;
    const int rowStep = vd::kCellHeight + vd::kGap;
    const int firstRow = std::max(0, (top - vd::kGridTop) / rowStep);
    const int lastRow = std::max(firstRow, (bottom - vd::kGridTop) / rowStep);
    const int first = firstRow * m_perRow;
    const int last = std::min<int>(int(order.size()), (lastRow + 1) * m_perRow);

    // Cells that left the view go; their stickers come back from the state if they return.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        const int at = m_during.isEmpty() ? m_index.value(it.key(), -1) : m_duringIndex.value(it.key(), -1);
        if (at < first || at >= last) {
            delete it.value();
            it = m_cells.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = first; i < last; ++i) {
        const QString &uid = order[i];
        const int card = m_index.value(uid, -1);
        VoiceChannelDetailCardWrapper *cell = m_cells.value(uid);
        if (card < 0) {
            // A leaver keeps its place while it fades.
            for (const Leaving &leaving : std::as_const(m_leaving)) {
                if (leaving.uid == uid && leaving.cell) {
                    leaving.cell->setGeometry(cellRect(i));
                }
            }
            continue;
        }
        if (!cell) {
            cell = makeCell(m_cards[card]);
            m_cells.insert(uid, cell);
        }
        const QRect box = cellRect(i);
        if (cell->geometry() != box) {
            cell->setGeometry(box);
            cell->setCard(m_cards[card], m_width);
        }
    }
    for (VoiceChannelDetailCardWrapper *cell : std::as_const(m_cells)) {
        if (VoiceChannelDetailCard *inner = cell->card()) {
            inner->placeStickers();
        }
    }
    followPointer();
}

void VoiceChannelDetailContent::followPointer()
{
    // Cards move under a pointer that stays still (a member joins or leaves, the grid scrolls)
    // and Qt tells no card it was entered or left: the share layer now under the pointer is
    // entered here and the one it left is left, as a pointer moving there would.
    QWidget *viewport = m_scroll->viewport();
    if (!viewport->underMouse()) {
        return;
    }
    const QPoint global = QCursor::pos();
    const bool inView = viewport->rect().contains(viewport->mapFromGlobal(global));
    QList<VoiceChannelCardShareLayer *> entered;
    for (VoiceChannelDetailCardWrapper *cell : std::as_const(m_cells)) {
        VoiceChannelDetailCard *card = cell->card();
        VoiceChannelCardShareLayer *layer = card && card->avatar() ? card->avatar()->shareLayer() : nullptr;
        if (layer == nullptr || !layer->isVisible()) {
            continue;
        }
        const bool over = inView && layer->rect().contains(layer->mapFromGlobal(global));
        if (over && !layer->hovered()) {
            entered.append(layer);
        } else if (!over && layer->hovered()) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(layer, &leave);
        }
    }
    // Leaves first: a watch button hidden under the pointer hands Qt's own tracking on.
    for (VoiceChannelCardShareLayer *layer : std::as_const(entered)) {
        if (!layer->hovered()) {
            const QPointF local = layer->mapFromGlobal(QPointF(global));
            QEnterEvent enter(local, local, QPointF(global));
            QCoreApplication::sendEvent(layer, &enter);
        }
    }
}

void VoiceChannelDetailContent::follow(const VoiceChannelDetailState &state)
{
    if (state.personAndInteractionSticker != m_recentSource) {
        m_recentSource = state.personAndInteractionSticker;
        m_recent.clear();
        for (const PersonAndInteractionSticker &entry : m_recentSource) {
            if (!m_recent.contains(entry.uid)) {
                m_recent.insert(entry.uid, entry.stickerIds);
            }
        }
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            if (VoiceChannelDetailCard *card = it.value()->card()) {
                card->setRecent(m_recent.value(it.key()));
            }
        }
    }
    if (state.uidAndCardInteractionSticker != m_flying) {
        m_flying = state.uidAndCardInteractionSticker;
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            if (VoiceChannelDetailCard *card = it.value()->card()) {
                card->setStickers(m_flying.value(it.key()));
            }
        }
    }
}

} // namespace zeph
