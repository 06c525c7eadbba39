#include "ui/pages/chat/top_messages/top_message_list_scroll_view.h"

#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"
#include "bloc/observe.h"
#include "data/models/message.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "timing/durations.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"

#include <QScrollBar>
#include <QTimer>

#include <chrono>
#include <utility>

namespace zeph {
namespace {

constexpr int kRowGap = 7;
constexpr int kBottomSpace = 16;

} // namespace

// ---- scroll view ----

TopMessageListScrollView::TopMessageListScrollView(TopMessageBloc &bloc, AreaStates *area, QString targetMessageId,
                                                   std::function<void()> close, QWidget *parent)
    : QScrollArea(parent)
    , m_bloc(bloc)
    , m_area(area)
    , m_target(std::move(targetMessageId))
    , m_close(std::move(close))
{
    setObjectName(QStringLiteral("TopMessageListScrollView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("TopMessageListContent"));
    setWidget(content);
    // The panel's own background shows through the list; a sheet of the area's own would give
    // its scroll bar the style's wide light track, so the bar takes the panels' look with it.
    setStyleSheet(QStringLiteral("QScrollArea#TopMessageListScrollView, QWidget#TopMessageListContent"
                                 " { background: transparent; } ")
                  + app_theme::scrollBarStyleSheet(app_theme::ScrollBarTheme::panel()));
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    // Rebuilt only when the held records change: hover and lit rows survive the other changes.
    bloc::observeSelect(
        bloc, this,
        [](const TopMessageState &s) {
            QList<std::tuple<QString, qint64, int>> key;
            for (const Message &m : s.messages) {
                key.append({m.id(), m.common().refresh, int(m.common().state)});
            }
            return key;
        },
        [this](const auto &) { rebuild(); });
    if (!m_target.isEmpty()) {
        QTimer::singleShot(0, this, [this] { revealTarget(); });
    }
}

TopMessageListScrollView::~TopMessageListScrollView()
{
    if (!m_lit.isEmpty()) {
        MessageHoverNotifier::scope(MessageHoverScope::topMessageList).removeSelectingByMessageId(m_lit);
    }
}

TopMessageListItem *TopMessageListScrollView::item(const QString &messageId) const
{
    for (auto *item : m_items) {
        if (item->message().id() == messageId) {
            return item;
        }
    }
    return nullptr;
}

void TopMessageListScrollView::rebuild()
{
    qDeleteAll(m_items);
    m_items.clear();
    const QList<Message> &messages = m_bloc.state().messages;
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        auto *item = new TopMessageListItem(m_bloc, m_area, messages[i], m_close, !m_items.isEmpty(), widget());
        item->show();
        m_items.append(item);
    }
    layoutItems();
}

void TopMessageListScrollView::layoutItems()
{
    const int width = viewport()->width();
    int y = 0;
    for (auto *item : m_items) {
        if (item != m_items.first()) {
            y += kRowGap;
        }
        const int height = item->heightAt(width);
        item->setGeometry(0, y, width, height);
        y += height;
    }
    widget()->resize(width, y + kBottomSpace);
}

void TopMessageListScrollView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    layoutItems();
}

void TopMessageListScrollView::leaveEvent(QEvent *event)
{
    MessageHoverNotifier::scope(MessageHoverScope::topMessageList).removeHovering();
    QScrollArea::leaveEvent(event);
}

void TopMessageListScrollView::revealTarget()
{
    auto *target = item(m_target);
    if (target == nullptr) {
        return;
    }
    layoutItems();
    verticalScrollBar()->setValue(target->y());
    m_lit = m_target;
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::topMessageList);
    scope.addSelectingByMessageId(m_lit);
    // Owned by the list: the mark outlives neither the list nor the panel.
    QTimer::singleShot(timing::scaled(std::chrono::milliseconds(kHighlightMs)), this, [this] {
        MessageHoverNotifier::scope(MessageHoverScope::topMessageList).removeSelectingByMessageId(m_lit);
        m_lit.clear();
    });
}

} // namespace zeph
