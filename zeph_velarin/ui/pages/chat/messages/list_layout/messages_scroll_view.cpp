#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"

#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "logging/logger.h"
#include "timing/durations.h"
#include "ui/pages/chat/messages/list_layout/message_skeleton.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"
#include "uikit/accessibility/painted_text.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <chrono>
#include <functional>

namespace zeph {
namespace {

using namespace std::chrono_literals;

const logging::Logger kScrollLog(QStringLiteral("message_scroll_view"));

constexpr int kEstimatedRowHeight = 64;
constexpr int kScrollMargin = 400;          // rows kept beyond each edge of the viewport
constexpr int kFollowDistance = 108;  // others' messages are followed within this much of the bottom
constexpr auto kFollowWindow = 600ms;
constexpr auto kScrollToBottom = 300ms;
constexpr auto kResizeSettle = 300ms;
constexpr int kJumpPageViewports = 3; // farther than this below, a scroll request loads a new page

qint64 scrollNowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// Sees every press on the list, on its rows or beside them, whatever the rows do with it.
class PressWatcher final : public QObject {
public:
    PressWatcher(std::function<void()> pressed, QObject *parent)
        : QObject(parent)
        , m_pressed(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_pressed;
};

namespace {

bool reactionsAppeared(const ChattingState &previous, const ChattingState &state)
{
    const auto before = previous.lastMessage();
    const auto after = state.lastMessage();
    return before && after && before->id() == after->id() && before->common().reactions.isEmpty()
        && !after->common().reactions.isEmpty();
}

} // namespace

MessagesScrollView::MessagesScrollView(ChattingBloc &bloc, std::unique_ptr<MessageRowFactory> factory, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_bloc(bloc)
    , m_factory(std::move(factory))
    , m_createdAt(scrollNowMs())
{
    kScrollLog.fine(QStringLiteral("init"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(24);
    m_tops = {0};
    m_measureRow = m_factory->create(this);
    m_measureRow->hide();
    m_skeleton = new MessageSkeleton(6, viewport());
    connect(m_skeleton, &MessageSkeleton::meetTop, this, [this] { m_bloc.add(ChattingMeetTop{}); });
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // The end is read on every step, so rows arriving meanwhile are still reached.
        const int start = m_animation->property("startTop").toInt();
        setTop(start + int((maxTop() - start) * value.toDouble()));
        relayout(false); // the rows follow each step
    });

    followModel();
    connect(this, &MessagesScrollView::scrolled, this, [this](int distance, int) { reportRest(distance); });
    m_pressWatcher = new PressWatcher([this] { Q_EMIT pressed(); }, this);
    viewport()->installEventFilter(m_pressWatcher);
    m_previous = bloc.state();
    m_lastStartId = m_previous.anchorMessageStartId;
    m_model.setState(m_previous);
    resetLayout();
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this] {
        const ChattingState state = m_bloc.state();
        onState(m_previous, state);
        m_previous = state;
    });
}

MessagesScrollView::~MessagesScrollView() = default;

void MessagesScrollView::followModel()
{
    // The window's rows keep their measured heights through the model's smallest changes, so
    // nothing per message needs keeping outside the window. A row whose neighbour above
    // changed may gain or lose its date divider: it is measured again.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        const int count = last - first + 1;
        if (m_heights.size() + size_t(count) != size_t(m_model.rowCount()) || size_t(first) > m_heights.size()) {
            m_modelReset = true; // out of step: heights start over from the cache
            return;
        }
        m_heights.insert(m_heights.begin() + first, count, kEstimatedRowHeight);
        m_measured.insert(m_measured.begin() + first, count, false);
        if (size_t(last + 1) < m_measured.size()) {
            m_measured[last + 1] = false;
        }
    });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        if (size_t(last) >= m_heights.size() || m_heights.size() - size_t(last - first + 1) != size_t(m_model.rowCount())) {
            m_modelReset = true;
            return;
        }
        m_heights.erase(m_heights.begin() + first, m_heights.begin() + last + 1);
        m_measured.erase(m_measured.begin() + first, m_measured.begin() + last + 1);
        if (size_t(first) < m_measured.size()) {
            m_measured[first] = false;
        }
    });
    connect(&m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                // A person's record keeps the message's stamp: a mention's new name may wrap the
                // text anew, so that row's cached height no longer holds.
                const bool people = roles.contains(MessageListModel::PeopleRole);
                for (int row = from.row(); row <= to.row() && size_t(row) < m_measured.size(); ++row) {
                    m_measured[row] = false; // measured again; the cache answers when its look is unchanged
                    if (people) {
                        m_heightCache.remove(m_model.message(row).id());
                    }
                }
            });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { m_modelReset = true; });
}

int MessagesScrollView::skeletonHeight() const
{
    const auto &state = m_model.state();
    return state.messages().isEmpty() || state.hasFirstMessage() ? 0 : m_skeleton->preferredHeight();
}

int MessagesScrollView::minTop() const
{
    if (!m_bottomUp) {
        return 0;
    }
    return std::min(0, contentBottom() - viewport()->height());
}

int MessagesScrollView::maxTop() const
{
    return std::max(minTop(), contentBottom() - viewport()->height());
}

int MessagesScrollView::distanceToBottom() const
{
    return std::max(0, maxTop() - m_top);
}

void MessagesScrollView::rebuildTops()
{
    m_tops.assign(m_heights.size() + 1, 0);
    for (size_t i = 0; i < m_heights.size(); ++i) {
        m_tops[i + 1] = m_tops[i] + m_heights[i];
    }
}

int MessagesScrollView::rowAt(int contentY) const
{
    const int y = contentY - leadHeight();
    auto it = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    return std::clamp(int(it - m_tops.begin()) - 1, 0, std::max(0, int(m_heights.size()) - 1));
}

bool MessagesScrollView::cacheFits(int row, const RowHeightCache::Entry &cached) const
{
    const Message &message = m_model.message(row);
    return cached.refresh == message.common().refresh && cached.width == viewport()->width()
        && cached.previousId == (row > 0 ? m_model.message(row - 1).id() : QString());
}

int MessagesScrollView::measure(int row)
{
    const Message &message = m_model.message(row);
    const int width = viewport()->width();
    if (const auto cached = m_heightCache.find(message.id()); cached && cacheFits(row, *cached)) {
        return cached->height;
    }
    m_factory->bind(m_measureRow, message, contextFor(row));
    const int height = m_factory->heightForWidth(m_measureRow, width);
    m_heightCache.insert(message.id(), RowHeightCache::Entry{message.common().refresh, width, height,
                                                             row > 0 ? m_model.message(row - 1).id() : QString()});
    return height;
}

MessageRowContext MessagesScrollView::contextFor(int row) const
{
    const auto &state = m_model.state();
    const Message &message = m_model.message(row);
    MessageRowContext context;
    context.isFirst = row == 0;
    context.hasDataSplit = row == 0 || ExtensionMessageTimestamp::date(m_model.message(row - 1)) != ExtensionMessageTimestamp::date(message);
    context.previousIsFirstMessage = row > 0 && m_model.message(row - 1).kind() == MessageKind::first;
    Q_UNUSED(state);
    context.item = m_model.item(row);
    if (m_selectionAnchor && m_selectionFocus) {
        int a = m_model.rowOf(m_selectionAnchor->messageId);
        int b = m_model.rowOf(m_selectionFocus->messageId);
        if (a >= 0 && b >= 0) {
            MessageTextPosition from = *m_selectionAnchor;
            MessageTextPosition to = *m_selectionFocus;
            if (a > b || (a == b && from.offset > to.offset)) {
                std::swap(a, b);
                std::swap(from, to);
            }
            if (row >= a && row <= b) {
                const int length = int(m_factory->text(message, context.item).size());
                context.selectionStart = row == a ? from.offset : 0;
                context.selectionEnd = row == b ? to.offset : length;
            }
        }
    }
    return context;
}

void MessagesScrollView::resetLayout()
{
    // A new first page (or another conversation): every row estimated, the first page measured.
    const int count = m_model.rowCount();
    m_heights.assign(count, kEstimatedRowHeight);
    m_measured.assign(count, false);
    for (QWidget *row : std::as_const(m_pool)) {
        parkRow(row);
    }
    m_rowWidgets.clear();
    m_visible.clear();
    m_skeleton->shuffle();
    const auto &state = m_model.state();
    const int start = std::max(0, state.indexOffset());
    const int end = std::min(count, start + state.firstFetchMessageCount());
    for (int row = start; row < end; ++row) {
        m_heights[row] = measure(row);
        m_measured[row] = true;
    }
    rebuildTops();
    decideDirection();
    // The first page stands at the bottom of the viewport, or at its top.
    if (end > start) {
        setTop(m_bottomUp ? rowTop(end - 1) + m_heights[end - 1] - viewport()->height() : rowTop(start));
    } else {
        setTop(0);
    }
    relayout(true);
}

void MessagesScrollView::decideDirection()
{
    const auto &state = m_model.state();
    if (env_service::EnvService::textTrue(QStringLiteral("ZEPH_DEV_FORCE_BOTTOM_UP_CHAT_VIEW"))) {
        m_bottomUp = true;
        return;
    }
    if (state.firstFetchMessageCount() == 1) {
        m_bottomUp = false;
        return;
    }
    const int start = std::max(0, state.indexOffset());
    const int end = std::min(int(m_heights.size()), start + state.firstFetchMessageCount());
    const int middle = end > start ? m_tops[end] - m_tops[start] : 0;
    m_bottomUp = middle > std::max(1, viewport()->height());
    kScrollLog.fine(QStringLiteral("calculateAfterRender"));
}

MessagesScrollView::Anchor MessagesScrollView::captureAnchor() const
{
    Anchor anchor;
    // Judged against the height the list was laid out for: in a resize the viewport already has
    // its new height, and a shorter one would make a list resting at its end look scrolled up.
    const int laidOutMaxTop = std::max(minTop(), contentBottom() - m_laidOutHeight);
    anchor.atBottom = m_top >= laidOutMaxTop - 1;
    if (m_model.rowCount() == 0) {
        return anchor;
    }
    anchor.lastId = m_model.message(m_model.rowCount() - 1).id();
    // The first row whose bottom is inside the viewport holds its place.
    int row = rowAt(std::max(m_top, leadHeight()));
    while (row + 1 < m_model.rowCount() && rowTop(row) + m_heights[row] <= m_top) {
        ++row;
    }
    // A row whose height is still an estimate may change when measured: hold on to the first
    // measured row on screen instead, so a correction above never moves what is shown.
    for (int next = row; next < m_model.rowCount() && rowTop(next) < m_top + viewport()->height(); ++next) {
        if (m_measured[next]) {
            row = next;
            break;
        }
    }
    anchor.id = m_model.message(row).id();
    anchor.viewportY = rowTop(row) - m_top;
    return anchor;
}

void MessagesScrollView::restoreAnchor(const Anchor &anchor)
{
    const bool sameEnd = m_model.rowCount() > 0 && m_model.message(m_model.rowCount() - 1).id() == anchor.lastId;
    if (anchor.atBottom && m_bottomUp && sameEnd) {
        setTop(maxTop()); // a bottom-up list read at its end stays there when rows above change
        return;
    }
    const int row = anchor.id.isEmpty() ? -1 : m_model.rowOf(anchor.id);
    if (row >= 0) {
        setTop(rowTop(row) - anchor.viewportY);
    } else {
        setTop(m_top);
    }
}

void MessagesScrollView::setTop(int top)
{
    m_top = std::clamp(top, minTop(), maxTop());
    updateScrollRange();
}

void MessagesScrollView::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    m_laidOutHeight = viewport()->height();
    m_applying = true;
    bar->setPageStep(viewport()->height());
    bar->setRange(minTop(), maxTop());
    bar->setValue(m_top);
    m_applying = false;
}

void MessagesScrollView::scrollContentsBy(int, int)
{
    if (m_applying) {
        return;
    }
    m_top = verticalScrollBar()->value();
    relayout(false);
}

void MessagesScrollView::relayout(bool reportAllVisible, const Anchor *held)
{
    // Measure what comes into range; a corrected estimate above keeps the screen steady.
    for (int pass = 0; pass < 4 && m_model.rowCount() > 0; ++pass) {
        // After a change of the window the row the reader looked at holds its place, even when
        // it has to be measured again (its neighbour above went or came): the rows just
        // inserted above it are estimates and must not be what stays put.
        const int heldRow = pass == 0 && held != nullptr && !held->id.isEmpty() ? m_model.rowOf(held->id) : -1;
        Anchor anchor = heldRow >= 0 ? *held : captureAnchor();
        const int heldHeight = heldRow >= 0 ? m_heights[heldRow] : 0;
        const int first = rowAt(m_top - kScrollMargin);
        const int last = rowAt(m_top + viewport()->height() + kScrollMargin);
        bool changed = false;
        for (int row = first; row <= last; ++row) {
            if (!m_measured[row]) {
                const int height = measure(row);
                m_measured[row] = true;
                changed = changed || height != m_heights[row];
                m_heights[row] = height;
            }
        }
        if (!changed) {
            break;
        }
        if (heldRow >= 0) {
            // Its text stays where it was: a date divider going or coming changes its top part.
            anchor.viewportY += heldHeight - m_heights[heldRow];
        }
        rebuildTops();
        restoreAnchor(anchor);
    }
    placeRows();
    followPointer();
    reportVisibility(reportAllVisible);
    Q_EMIT scrolled(distanceToBottom(), viewport()->height());
}

void MessagesScrollView::followPointer()
{
    // Rows move under a pointer that stays still (a scroll, an arriving message, a new page) and
    // Qt tells no row it was entered: the row now under the pointer is entered here, and the free
    // space below the last row darkens the lit one, as a pointer moving there would.
    if (!viewport()->underMouse()) {
        return;
    }
    const QPoint global = QCursor::pos();
    const QPoint at = viewport()->mapFromGlobal(global);
    if (!viewport()->rect().contains(at)) {
        return;
    }
    for (QWidget *row : std::as_const(m_rowWidgets)) {
        if (row->isVisible() && row->geometry().contains(at)) {
            const QPointF local = row->mapFrom(viewport(), at);
            QEnterEvent enter(local, local, global);
            QCoreApplication::sendEvent(row, &enter);
            return;
        }
    }
    if (m_model.rowCount() > 0 && at.y() >= contentBottom() - m_top) {
        MessageHoverNotifier::scope(MessageHoverScope::messageList).removeHovering();
    }
}

void MessagesScrollView::placeRows()
{
    const int width = viewport()->width();
    const int skeleton = skeletonHeight();
    m_skeleton->setVisible(skeleton > 0);
    m_skeleton->setGeometry(0, m_topInset - m_top, width, skeleton);

    QSet<QString> wanted;
    int first = -1;
    int last = -2;
    if (m_model.rowCount() > 0) {
        first = rowAt(m_top - kScrollMargin);
        last = rowAt(m_top + viewport()->height() + kScrollMargin);
    }
    for (int row = first; row <= last && row >= 0; ++row) {
        wanted.insert(m_model.message(row).id());
    }
    // Rows that left the range go back to the pool.
    for (auto it = m_rowWidgets.begin(); it != m_rowWidgets.end();) {
        if (!wanted.contains(it.key())) {
            parkRow(it.value());
            it = m_rowWidgets.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<QWidget *> free;
    for (QWidget *widget : m_pool) {
        if (!std::count(m_rowWidgets.begin(), m_rowWidgets.end(), widget)) {
            free.push_back(widget);
        }
    }
    const auto take = [&free](const auto &fits) -> QWidget * {
        const auto it = std::find_if(free.rbegin(), free.rend(), fits);
        if (it == free.rend()) {
            return nullptr;
        }
        QWidget *widget = *it;
        free.erase(std::next(it).base());
        return widget;
    };
    // A spare row that still shows the message binds without change; then one of its kind.
    std::vector<int> unplaced;
    for (int row = first; row <= last && row >= 0; ++row) {
        const QString &id = m_model.message(row).id();
        if (m_rowWidgets.contains(id)) {
            continue;
        }
        if (QWidget *same = take([&](QWidget *w) { return m_lastBound.value(w).messageId == id; })) {
            m_rowWidgets.insert(id, same);
        } else {
            unplaced.push_back(row);
        }
    }
    for (const int row : unplaced) {
        const Message &message = m_model.message(row);
        const quintptr kind = m_factory->rowKind(message);
        QWidget *widget = take([&](QWidget *w) { return m_lastBound.value(w).kind == kind; });
        if (widget == nullptr && !free.empty()) {
            widget = free.back();
            free.pop_back();
        }
        if (widget == nullptr) {
            widget = m_factory->create(viewport());
            widget->installEventFilter(this);
            widget->installEventFilter(m_pressWatcher);
            widget->setMouseTracking(false);
            m_pool.push_back(widget);
        }
        m_rowWidgets.insert(message.id(), widget);
    }
    for (int row = first; row <= last && row >= 0; ++row) {
        const Message &message = m_model.message(row);
        QWidget *widget = m_rowWidgets.value(message.id());
        m_factory->bind(widget, message, contextFor(row));
        m_lastBound.insert(widget, LastBound{message.id(), m_factory->rowKind(message)});
        widget->setGeometry(0, rowTop(row) - m_top, width, m_heights[row]);
        ui::accessibility::setOutOfSight(widget, false);
        widget->setVisible(m_heights[row] > 0);
    }
}

void MessagesScrollView::parkRow(QWidget *row)
{
    // Left of the viewport, so no rectangle of the list meets it; assistive tools see it hidden.
    row->move(-row->width() - 1, 0);
    ui::accessibility::setOutOfSight(row, true);
}

void MessagesScrollView::reportVisibility(bool all)
{
    const int height = viewport()->height();
    // The skeleton reports each change of its visible fraction, and again after a relayout.
    const int skeleton = skeletonHeight();
    double fraction = 0;
    if (skeleton > 0) {
        const int visibleTop = std::max(0, m_topInset - m_top);
        const int visibleBottom = std::min(m_topInset + skeleton - m_top, height);
        fraction = std::max(0, visibleBottom - visibleTop) / double(skeleton);
    }
    if (fraction != m_skeletonFraction || (all && fraction > 0)) {
        m_skeletonFraction = fraction;
        m_skeleton->setVisibleFraction(fraction);
    }

    QSet<QString> visible;
    if (m_model.rowCount() > 0) {
        const int first = rowAt(m_top);
        const int last = rowAt(m_top + height - 1);
        const auto &state = m_model.state();
        const bool meetBottom = env_service::EnvService::textTrue(QStringLiteral("ZEPH_DEV_ENABLE_CHATTING_MEET_BOTTOM"));
        for (int row = first; row <= last; ++row) {
            const int top = rowTop(row) - m_top;
            if (m_heights[row] <= 0 || top >= height || top + m_heights[row] <= 0) {
                continue;
            }
            const Message &message = m_model.message(row);
            visible.insert(message.id());
            if (!all && m_visible.contains(message.id())) {
                continue; // not reported again for every pixel of scrolling
            }
            m_bloc.add(ChattingMessageLastReadMessageIDSetting{message.id(), message.common().channelId,
                                                               ExtensionMessageTimestamp::dateTime(message),
                                                               message.state() == MessageStatus::success});
            if (meetBottom && row + 1 == m_model.rowCount() && state.isLast(message)) {
                m_bloc.add(ChattingMeetBottom{message.id()});
            }
        }
    }
    m_visible = std::move(visible);
}

void MessagesScrollView::reportRest(int distanceToBottom)
{
    // Told when the list comes to its end or places more rows above its bottom edge. Within
    // the distance at which arrivals are followed it still rests there, and an arrival not yet
    // followed lies below that edge: a stream of arrivals at the end restarts nothing.
    const int count = m_model.rowCount();
    const bool atEnd = distanceToBottom <= kFollowDistance && count > 0;
    const int rows = atEnd ? rowAt(m_top + viewport()->height() - 1) + 1 - rowAt(m_top - kScrollMargin) : 0;
    if ((rows == 0) != (m_restRows == 0) || rows > m_restRows) {
        m_restRows = rows;
        m_bloc.add(ChattingRestAtEnd{rows});
    }
}

void MessagesScrollView::onState(const ChattingState &previous, const ChattingState &state)
{
    kScrollLog.fine(QStringLiteral("build message_scroll_view "));
    if (state.othersMessageComingTimestamp != previous.othersMessageComingTimestamp) {
        if (distanceToBottom() < kFollowDistance || scrollNowMs() < m_followUntil) {
            m_followUntil = scrollNowMs() + timing::scaled(kFollowWindow).count();
            m_scrollRequest = state.othersMessageComingTimestamp;
        }
    }
    if (reactionsAppeared(previous, state)) {
        m_scrollRequest = m_createdAt;
    }
    if (state.selfMessageComingTimestamp != previous.selfMessageComingTimestamp) {
        m_scrollRequest = state.selfMessageComingTimestamp;
    }

    const QString oldKeys = m_model.state().middleMessagesKeys();
    const QString oldSession = m_model.state().sessionId;
    const Anchor anchor = captureAnchor();
    m_modelReset = false;
    m_model.setState(state);
    if (state.sessionId != oldSession || state.middleMessagesKeys() != oldKeys || state.anchorMessageStartId.isEmpty()) {
        resetLayout();
    } else {
        if (m_modelReset) {
            // The order changed and the model started over: heights come back from the cache
            // (measured again when they no longer fit), the rest are estimates.
            const int count = m_model.rowCount();
            m_heights.assign(count, kEstimatedRowHeight);
            m_measured.assign(count, false);
            for (int row = 0; row < count; ++row) {
                if (const auto cached = m_heightCache.find(m_model.message(row).id())) {
                    m_heights[row] = cached->height;
                    m_measured[row] = cacheFits(row, *cached);
                }
            }
        }
        rebuildTops();
        restoreAnchor(anchor);
        relayout(true, &anchor);
    }
    QTimer::singleShot(0, this, [this] { frameCheck(); });
}

void MessagesScrollView::frameCheck()
{
    const auto &state = m_model.state();
    if (state.anchorMessageStartId != m_lastStartId) {
        m_lastStartId = state.anchorMessageStartId; // the frame of a new first page never scrolls
        return;
    }
    if (m_scrollRequest > 0) {
        const auto newest = state.lastMessage();
        if (!newest) {
            return;
        }
        const int row = m_model.rowOf(newest->id());
        const int below = row < 0 ? INT_MAX : rowTop(row) - (m_top + viewport()->height());
        if (below > kJumpPageViewports * std::max(1, viewport()->height())) {
            kScrollLog.fine(QStringLiteral("addPostFrameCallback  jumpPage "));
            m_bloc.add(ChattingHistoryInit{newest->id(), 10, 0});
        } else {
            kScrollLog.fine(QStringLiteral("addPostFrameCallback  scrollToBottom "));
            scrollToBottom(int(timing::scaled(kScrollToBottom).count()));
        }
    }
    m_scrollRequest = 0;
}

void MessagesScrollView::scrollToBottom(int durationMs)
{
    m_animation->stop();
    if (durationMs <= 0) {
        setTop(maxTop());
        relayout(false);
        return;
    }
    m_animation->setProperty("startTop", m_top);
    m_animation->setDuration(durationMs);
    m_animation->start();
}

void MessagesScrollView::scrollToMessage(const QString &messageId)
{
    const int row = m_model.rowOf(messageId);
    if (row < 0) {
        m_bloc.add(ChattingHistoryInit{messageId, 0, 15});
        return;
    }
    // In view: the row's top a third down the viewport, or as far as the list goes.
    setTop(rowTop(row) - viewport()->height() / 3);
    relayout(false);
}

void MessagesScrollView::setTopInset(int inset)
{
    inset = std::max(0, inset);
    if (inset == m_topInset) {
        return;
    }
    const bool atEnd = m_bottomUp && m_top >= maxTop() - 1;
    m_topInset = inset;
    setTop(atEnd ? maxTop() : m_top);
    placeRows();
    followPointer();
    reportVisibility(false);
    Q_EMIT scrolled(distanceToBottom(), viewport()->height());
}

void MessagesScrollView::remeasure(const QString &reason)
{
    kScrollLog.fine(QStringLiteral("calculateAfterRender ") + reason);
    const Anchor anchor = captureAnchor();
    decideDirection();
    restoreAnchor(anchor);
    relayout(true);
}

void MessagesScrollView::remeasureMessage(const QString &messageId)
{
    // The cached height no longer holds whatever the record says: drop it now, measure later.
    m_heightCache.remove(messageId);
    const bool first = m_remeasure.isEmpty();
    m_remeasure.insert(messageId);
    if (!first) {
        return;
    }
    QTimer::singleShot(0, this, [this] {
        const QSet<QString> ids = std::exchange(m_remeasure, {});
        const Anchor anchor = captureAnchor();
        bool changed = false;
        for (const QString &id : ids) {
            m_heightCache.remove(id);
            const int row = m_model.rowOf(id);
            if (row < 0 || row >= int(m_heights.size())) {
                continue;
            }
            const int height = measure(row);
            m_measured[row] = true;
            changed = changed || height != m_heights[row];
            m_heights[row] = height;
        }
        if (!changed) {
            return;
        }
        rebuildTops();
        restoreAnchor(anchor);
        relayout(false);
    });
}

QRect MessagesScrollView::rowRect(const QString &messageId) const
{
    const int row = m_model.rowOf(messageId);
    if (row < 0) {
        return {};
    }
    return QRect(0, rowTop(row) - m_top, viewport()->width(), m_heights[row]);
}

void MessagesScrollView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    const Anchor anchor = captureAnchor();
    for (size_t row = 0; row < m_measured.size(); ++row) {
        m_measured[row] = false; // heights follow the width; measured again as they come into range
    }
    restoreAnchor(anchor);
    relayout(true);
    if (anchor.atBottom && m_bottomUp) {
        // Read at its end, a bottom-up list stays at its end whatever the new heights are.
        setTop(maxTop());
        relayout(false);
    }
    if (m_bottomUp) {
        // A bottom-up list decides again once the window settles; a top-down one stays.
        ++m_settlesPending;
        QTimer::singleShot(timing::scaled(kResizeSettle), this, [this] {
            --m_settlesPending;
            remeasure(QStringLiteral("on window resize"));
        });
    }
}

bool MessagesScrollView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (std::exchange(m_rowPressStamp, std::nullopt) != mouse->timestamp()) {
            clearSelection();
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}

std::optional<MessageTextPosition> MessagesScrollView::positionAt(QWidget *row, const QPoint &point) const
{
    for (auto it = m_rowWidgets.begin(); it != m_rowWidgets.end(); ++it) {
        if (it.value() == row) {
            const int offset = m_factory->textOffsetAt(row, point);
            if (offset >= 0) {
                return MessageTextPosition{it.key(), offset};
            }
        }
    }
    return std::nullopt;
}

bool MessagesScrollView::eventFilter(QObject *watched, QEvent *event)
{
    auto *row = qobject_cast<QWidget *>(watched);
    if (row == nullptr || row->parent() != viewport()) {
        return QAbstractScrollArea::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false; // a right click opens the row's menu over the selection it may copy
        }
        setFocus(Qt::MouseFocusReason);
        m_selectionAnchor = positionAt(row, mouse->position().toPoint());
        m_selectionFocus = m_selectionAnchor;
        m_rowPressStamp = mouse->timestamp();
        placeRows();
        return false; // the row sees the press too: links, mention chips, the pressed look
    }
    if (event->type() == QEvent::MouseMove && m_selectionAnchor) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The row under the pointer may be another one than the pressed row.
        const QPoint inViewport = row->mapTo(viewport(), mouse->position().toPoint());
        QWidget *under = viewport()->childAt(inViewport);
        while (under != nullptr && under->parent() != viewport()) {
            under = under->parentWidget();
        }
        if (under != nullptr && under != m_skeleton) {
            if (auto focus = positionAt(under, under->mapFrom(viewport(), inViewport))) {
                m_selectionFocus = focus;
                placeRows();
                Q_EMIT selectionChanged(selectedText());
            }
        }
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

QString MessagesScrollView::selectedText() const
{
    if (!m_selectionAnchor || !m_selectionFocus) {
        return {};
    }
    int a = m_model.rowOf(m_selectionAnchor->messageId);
    int b = m_model.rowOf(m_selectionFocus->messageId);
    if (a < 0 || b < 0) {
        return {};
    }
    MessageTextPosition from = *m_selectionAnchor;
    MessageTextPosition to = *m_selectionFocus;
    if (a > b || (a == b && from.offset > to.offset)) {
        std::swap(a, b);
        std::swap(from, to);
    }
    QStringList parts;
    for (int row = a; row <= b; ++row) {
        const QString text = m_factory->text(m_model.message(row), m_model.item(row));
        const int start = row == a ? std::clamp(from.offset, 0, int(text.size())) : 0;
        const int end = row == b ? std::clamp(to.offset, 0, int(text.size())) : int(text.size());
        if (end > start || row != a) {
            parts.append(text.mid(start, std::max(0, end - start)));
        }
    }
    return parts.join(QLatin1Char('\n'));
}

void MessagesScrollView::clearSelection()
{
    if (m_selectionAnchor) {
        m_selectionAnchor.reset();
        m_selectionFocus.reset();
        placeRows();
        Q_EMIT selectionChanged(QString());
    }
}

void MessagesScrollView::keyPressEvent(QKeyEvent *event)
{
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace zeph
