#pragma once

#include "logic/bloc/chatting/chatting_bloc.h"
#include "ui/pages/chat/messages/list_layout/message_list_model.h"
#include "ui/pages/chat/messages/list_layout/message_row_factory.h"
#include "ui/pages/chat/messages/list_layout/row_height_cache.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <memory>
#include <vector>

class QVariantAnimation;

namespace zeph {

class MessageSkeleton;
class PressWatcher;

/// A point of the selection: a message and an offset in its selectable text.
struct MessageTextPosition {
    QString messageId;
    int offset = 0;
    friend bool operator==(const MessageTextPosition &, const MessageTextPosition &) = default;
};

/// The timeline itself: shows the window of a `ChattingBloc` through `MessageListModel`, with
/// row widgets only for the viewport plus a margin, reused as it scrolls, and heights cached
/// per message, refresh stamp and width. The first page decides whether the list grows from
/// the bottom of the viewport or from its top; what is on screen keeps its place when older
/// pages arrive or a row above changes height.
class MessagesScrollView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit MessagesScrollView(ChattingBloc &bloc, std::unique_ptr<MessageRowFactory> factory = MessageRowFactory::preview(),
                                QWidget *parent = nullptr);
    ~MessagesScrollView() override;

    [[nodiscard]] MessageListModel &model() { return m_model; }
    [[nodiscard]] ChattingBloc &bloc() const { return m_bloc; }
    /// The holders above the page its rows were handed.
    [[nodiscard]] MessageRowHolders rowHolders() const { return m_factory->holders(); }
    [[nodiscard]] bool bottomUp() const { return m_bottomUp; }
    /// A resize left a decision on the direction for when the window has settled.
    [[nodiscard]] bool settlePending() const { return m_settlesPending > 0; }
    /// Content below the viewport, in pixels.
    [[nodiscard]] int distanceToBottom() const;
    /// The row's rectangle in viewport coordinates; empty when the id is not in the window.
    [[nodiscard]] QRect rowRect(const QString &messageId) const;
    /// Row widgets alive now (on screen, in the margin or waiting for reuse).
    [[nodiscard]] int rowWidgetCount() const { return int(m_pool.size()); }
    /// The row widget bound to the message while it is placed (on screen or in the margin);
    /// null when none is. Spare rows stay shown, out of sight, and are not named here.
    [[nodiscard]] QWidget *rowWidget(const QString &messageId) const { return m_rowWidgets.value(messageId); }
    [[nodiscard]] MessageSkeleton *skeleton() const { return m_skeleton; }
    /// Measured heights kept for rows by id (bounded, whatever the history scrolled past).
    [[nodiscard]] int cachedHeightCount() const { return m_heightCache.size(); }

    /// Brings the message into view (animated), or asks for a page around it when it is not
    /// in the window.
    void scrollToMessage(const QString &messageId);
    /// Decides the direction again and lays out anew, keeping what is on screen.
    void remeasure(const QString &reason);
    /// Measures one message again (its row's height changed without a new record), keeping
    /// what is on screen in place; requests in one loop turn are handled together.
    void remeasureMessage(const QString &messageId);
    /// Scrolls to the end: at once, or animated over `durationMs`.
    void scrollToBottom(int durationMs);
    /// Free space above the first row, so that what floats over the list's top (the pinned bar)
    /// never hides the oldest message. A list resting at its end stays there.
    void setTopInset(int inset);
    [[nodiscard]] int topInset() const { return m_topInset; }

    // Selection across rows, kept by message and offset so reused rows keep it.
    [[nodiscard]] QString selectedText() const;
    void clearSelection();

Q_SIGNALS:
    void selectionChanged(const QString &text);
    /// A pointer was pressed anywhere on the list, rows included.
    void pressed();
    /// After every layout and scroll: whether content lies below, and how far.
    void scrolled(int distanceToBottom, int viewportHeight);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Anchor {
        QString id;
        int viewportY = 0;
        bool atBottom = false;
        QString lastId;
    };
    void onState(const ChattingState &previous, const ChattingState &state);
    void resetLayout();
    [[nodiscard]] Anchor captureAnchor() const;
    void restoreAnchor(const Anchor &anchor);
    void rebuildTops();
    int measure(int row);
    void decideDirection();
    void relayout(bool reportAllVisible, const Anchor *held = nullptr);
    void placeRows();
    /// Puts a row that left the range where it is never seen, still shown (see the pool).
    void parkRow(QWidget *row);
    void followPointer();
    void updateScrollRange();
    void setTop(int top);
    [[nodiscard]] int skeletonHeight() const;
    /// What lies above the first row: the free top band, then the skeleton.
    [[nodiscard]] int leadHeight() const { return m_topInset + skeletonHeight(); }
    [[nodiscard]] int rowTop(int row) const { return leadHeight() + m_tops[row]; }
    [[nodiscard]] int contentBottom() const { return leadHeight() + m_tops.back(); }
    [[nodiscard]] int minTop() const;
    [[nodiscard]] int maxTop() const;
    [[nodiscard]] int rowAt(int contentY) const;
    void reportVisibility(bool all);
    /// Tells the holder whether the list rests at its end, and how many rows it places there.
    void reportRest(int distanceToBottom);
    void frameCheck();
    [[nodiscard]] MessageRowContext contextFor(int row) const;
    [[nodiscard]] std::optional<MessageTextPosition> positionAt(QWidget *row, const QPoint &point) const;

    ChattingBloc &m_bloc;
    std::unique_ptr<MessageRowFactory> m_factory;
    MessageListModel m_model;
    ChattingState m_previous;
    QWidget *m_measureRow = nullptr;
    MessageSkeleton *m_skeleton = nullptr;

    std::vector<int> m_heights; // per model row; estimated until measured
    std::vector<bool> m_measured;
    std::vector<int> m_tops;    // prefix sums: m_tops[i] = top of row i below the skeleton
    [[nodiscard]] bool cacheFits(int row, const RowHeightCache::Entry &cached) const;
    void followModel();
    // Heights of rows that leave the window and come back, bounded; the rows of the window
    // keep theirs in m_heights, moved along with the model's inserts and removals.
    RowHeightCache m_heightCache;
    bool m_modelReset = false;
    PressWatcher *m_pressWatcher = nullptr;
    QSet<QString> m_remeasure; // messages waiting to be measured again

    // Every row widget made. Rows stay shown for their whole life: showing a widget under the
    // pointer makes Qt ask the X server where the pointer is (a round trip, long on a busy
    // server), so a row leaving the range is parked out of sight instead of hidden, and a bind
    // prefers a spare row that showed the same message, then one of the same kind.
    std::vector<QWidget *> m_pool;
    struct LastBound {
        QString messageId;
        quintptr kind = 0;
    };
    QHash<QWidget *, LastBound> m_lastBound;
    QHash<QString, QWidget *> m_rowWidgets; // bound rows by message id
    QSet<QString> m_visible;
    double m_skeletonFraction = 0;
    int m_restRows = 0; // the rows last reported placed at the end; 0: not at the end

    int m_top = 0; // content y at the viewport's top
    int m_topInset = 0;
    int m_laidOutHeight = 0; // the viewport height m_top and the scroll range were set for
    bool m_bottomUp = true;
    int m_settlesPending = 0;
    bool m_applying = false;
    qint64 m_scrollRequest = 0;
    qint64 m_followUntil = 0;
    QString m_lastStartId;
    qint64 m_createdAt = 0;
    QVariantAnimation *m_animation = nullptr;

    std::optional<MessageTextPosition> m_selectionAnchor;
    std::optional<MessageTextPosition> m_selectionFocus;
    /// The press a row was handed after it started a selection: the viewport keeps that selection
    /// when the row lets the press through.
    std::optional<quint64> m_rowPressStamp;
};

} // namespace zeph
