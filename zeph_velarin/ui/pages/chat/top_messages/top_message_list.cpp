#include "ui/pages/chat/top_messages/top_message_list.h"

#include "app_theme/app_colors.h"
#include "app_theme/message_theme.h"
#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "timing/durations.h"
#include "ui/boxed_rows/boxed_icon.h"
#include "ui/overlay/overlay_host.h"
#include "ui/overlay/escape_closer.h"
#include "ui/overlay/transparent_pointer_mask_layer.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/text_and_icons/icon_painter.h"
#include "ui/text_and_icons/styled_label.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <functional>
#include <utility>

namespace zeph {

namespace {

using app_theme::AppColors;

constexpr int kRowGap = 7;
constexpr int kBottomSpace = 16;
constexpr int kBadgeHeight = 24;

QPointer<QWidget> &buttonKeySlot()
{
    static QPointer<QWidget> key;
    return key;
}

QLabel *label(const QString &text, int px, int weight, QRgb color, QWidget *parent = nullptr)
{
    return ui::styledLabel(text, px, color, weight, parent);
}

/// The area holder of the pinned channel, from the cache (the panel lies outside the page).
AreaStates *areaOf(const TopMessageBloc &bloc)
{
    return dynamic_cast<AreaBloc *>(AreaBlocCache::instance().find(bloc.state().areaId).get());
}

} // namespace

// ---- presenter ----

TopMessageListPresenter::TopMessageListPresenter(TopMessageBloc &bloc)
    : m_bloc(&bloc)
{
}

TopMessageListPresenter::~TopMessageListPresenter()
{
    close();
}

QWidget *TopMessageListPresenter::buttonKey()
{
    return buttonKeySlot();
}

void TopMessageListPresenter::setButtonKey(QWidget *button)
{
    buttonKeySlot() = button;
}

void TopMessageListPresenter::showTopMessageList(const QString &targetMessageId)
{
    close();
    QWidget *button = buttonKey();
    if (!m_bloc || m_bloc->isClosed() || button == nullptr || !button->isVisible() || button->width() <= 0) {
        return;
    }
    auto *overlay = ui::OverlayHost::of(button);
    if (overlay == nullptr) {
        return;
    }
    auto closing = [this] { close(); };
    auto *view = new TopMessageListView(*m_bloc, areaOf(*m_bloc), targetMessageId, closing);
    auto *panel = new TopMessageListContainer(view);
    const QPoint bottomRight = overlay->mapFromView(button, QPoint(button->width(), button->height()));
    panel->setGeometry(bottomRight.x() - kRightGap - kPanelWidth, bottomRight.y(), kPanelWidth, kPanelHeight);
    m_panel = panel;
    m_mask = std::make_unique<ui::TransparentPointerMaskLayer>(button->window(), closing);
    // A child of the panel: taken off the screen with it, so it only ever closes a live presenter.
    new ui::EscapeCloser(button, closing, panel);
    overlay->insert(panel);
    panel->show();
    m_bloc->add(TopMessagesListToggled{true});
}

void TopMessageListPresenter::close()
{
    if (m_mask) {
        // The mask may be reporting the press that closes the panel: let it finish first.
        m_mask.release()->deleteLater();
    }
    if (!m_panel) {
        return;
    }
    QWidget *panel = m_panel.data();
    m_panel.clear();
    if (auto *overlay = ui::OverlayHost::of(panel); overlay != nullptr && overlay->entries().contains(panel)) {
        overlay->remove(panel);
    } else {
        delete panel;
    }
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(TopMessagesListToggled{false});
    }
}

// ---- header button ----

TopMessageListButton::TopMessageListButton(TopMessageBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_presenter(bloc)
{
    setObjectName(QStringLiteral("topMessageList"));
    ui::BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/chat/top_message.svg");
    props.size = 24;
    props.tooltip = QStringLiteral("置顶消息");
    props.onTap = [this] { m_presenter.showTopMessageList(QString()); };
    m_icon = new ui::BoxedIcon(props, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
    TopMessageListPresenter::setButtonKey(this);
    bloc::observeSelect(
        bloc, this, [](const TopMessageState &s) { return s.showList; },
        [this](bool open) {
            ui::BoxedIconProps next = m_icon->props();
            next.color = open ? std::optional<QColor>(QColor::fromRgba(AppColors::textHighlight)) : std::nullopt;
            next.selected = open;
            m_icon->setProps(next);
        });
}

TopMessageListButton::~TopMessageListButton()
{
    m_presenter.close();
}

// ---- empty ----

EmptyTopMessage::EmptyTopMessage(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 65, 0, 0);
    column->setSpacing(0);
    auto *picture = new QLabel;
    picture->setFixedSize(100, 100);
    picture->setPixmap(QPixmap::fromImage(ui::IconPainter::render(QStringLiteral("assets/rasters/empty_session.svg"),
                                                                  QSizeF(100, 100), ui::BoxFit::contain, std::nullopt)));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto *text = label(QStringLiteral("当前频道暂无置顶消息"), 12, 400, AppColors::textSecondary);
    text->setObjectName(QStringLiteral("emptyText"));
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

// ---- badges ----

TopMessageItemBadgeButton::TopMessageItemBadgeButton(TopMessageBadgeKind kind, TopMessageBloc &bloc, Message message,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    const bool scroll = kind == TopMessageBadgeKind::scrollTo;
    ui::BoxedIconProps props;
    props.source = scroll ? QStringLiteral("assets/vectors/chat/scroll_to_message.svg")
                          : QStringLiteral("assets/vectors/chat/remove_top.svg");
    props.size = 20;
    props.tooltip = scroll ? QStringLiteral("定位消息") : QStringLiteral("取消置顶");
    props.tooltipOffset = QPointF(0, -14); // below the badge
    props.hoverBackground = true;
    QPointer<TopMessageBloc> holder(&bloc);
    props.onTap = [holder, scroll, message] {
        if (!holder || holder->isClosed()) {
            return;
        }
        if (scroll) {
            holder->add(TopMessageScrollToMessage::message(message, false));
        } else {
            holder->add(TopMessageToggleMessage{message.id(), false});
        }
    };
    m_icon = new ui::BoxedIcon(props, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_icon);
    setFixedSize(kBadgeHeight, kBadgeHeight);
}

TopMessageItemBadges::TopMessageItemBadges(TopMessageBloc &bloc, AreaStates *area, Message message, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_message(std::move(message))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    setFixedHeight(kBadgeHeight);
    if (area == nullptr) {
        rebuild(false);
        return;
    }
    bloc::observeSelect(
        *area, this, [](const AreaState &s) { return s.canEditTopMessage(); }, [this](bool canEdit) { rebuild(canEdit); });
}

void TopMessageItemBadges::rebuild(bool canEdit)
{
    for (auto *button : buttons()) {
        delete button;
    }
    if (canEdit) {
        if (env_service::EnvService::enabledScrollTargetMessage()) {
            layout()->addWidget(new TopMessageItemBadgeButton(TopMessageBadgeKind::scrollTo, m_bloc, m_message));
        }
        layout()->addWidget(new TopMessageItemBadgeButton(TopMessageBadgeKind::removeTop, m_bloc, m_message));
    }
    setFixedWidth(sizeHint().width());
}

QList<TopMessageItemBadgeButton *> TopMessageItemBadges::buttons() const
{
    return findChildren<TopMessageItemBadgeButton *>(QString(), Qt::FindDirectChildrenOnly);
}

QSize TopMessageItemBadges::sizeHint() const
{
    const int count = int(buttons().size());
    return {count == 0 ? 0 : count * kBadgeHeight + (count - 1) * 4, kBadgeHeight};
}

// ---- router ----

TopMessageRouter::TopMessageRouter(TopMessageBloc &bloc, AreaStates *area, const Message &message, std::function<void()> close,
                                   QWidget *parent)
    : QWidget(parent)
    , m_message(message)
{
    if (ExtensionMessageStatus::isDeleted(message) || ExtensionMessageStatus::isRecall(message)
        || message.kind() == MessageKind::first) {
        return;
    }
    auto actions = std::make_shared<MessageRowActions>();
    if (close) {
        // A picture opened in the viewer closes the panel, on the next loop turn: the click that
        // opened it is still running inside the row the panel deletes. The timer lives with the
        // panel's view, not the row: the full picture's download may rebuild the rows first.
        QPointer<TopMessageRouter> self(this);
        actions->afterImagePreview = [self, close] {
            QWidget *view = self.data();
            while (view && !qobject_cast<TopMessageListView *>(view)) {
                view = view->parentWidget();
            }
            if (view) {
                QTimer::singleShot(0, view, close);
            }
        };
    }
    m_actions = actions;
    m_row = new MessageRow(this, MessageHoverScope::topMessageList, std::move(actions));
    MessageRowContext context;
    context.isFirst = true;
    context.previousIsFirstMessage = true; // the tight top gap: the list draws its own spacing
    m_row->bind(message, context);
    m_badges = new TopMessageItemBadges(bloc, area, message, this);
    m_badges->hide();
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::topMessageList);
    connect(&scope, &MessageHoverNotifier::changed, this, [this] { place(); });
}

int TopMessageRouter::heightAt(int width) const
{
    return m_row ? m_row->heightAt(width) : 0;
}

void TopMessageRouter::resizeEvent(QResizeEvent *)
{
    if (m_row) {
        m_row->setGeometry(rect());
    }
    place();
}

void TopMessageRouter::showEvent(QShowEvent *)
{
    // The panel has no chat holder of its own: media rows use the timeline of the same channel
    // in this window (downloads, the full picture for the viewer), once the panel is shown.
    if (!m_actions || m_actions->chatting) {
        return;
    }
    for (auto *timeline : window()->findChildren<MessagesScrollView *>()) {
        if (timeline->bloc().state().sessionId == m_message.common().channelId) {
            m_actions->chatting = &timeline->bloc();
            break;
        }
    }
}

void TopMessageRouter::place()
{
    if (!m_row || !m_badges) {
        return;
    }
    const bool lit = MessageHoverNotifier::scope(MessageHoverScope::topMessageList).isMessageSelecting(m_message.id());
    const QRect slot = m_row->geometryNow().toolbarSlot;
    const QSize size = m_badges->sizeHint();
    m_badges->setGeometry(QRect(QPoint(slot.right() + 1 - size.width() - 6, slot.top() + 6), size));
    m_badges->setVisible(lit && size.width() > 0);
    m_badges->raise();
}

// ---- item ----

TopMessageListItem::TopMessageListItem(TopMessageBloc &bloc, AreaStates *area, const Message &message,
                                       std::function<void()> close, bool showDivider, QWidget *parent)
    : QWidget(parent)
    , m_message(message)
    , m_showDivider(showDivider)
    , m_router(new TopMessageRouter(bloc, area, message, std::move(close), this))
{
    setObjectName(message.id());
}

int TopMessageListItem::heightAt(int width) const
{
    return 1 + m_router->heightAt(width);
}

void TopMessageListItem::resizeEvent(QResizeEvent *)
{
    m_router->setGeometry(0, 1, width(), std::max(0, height() - 1));
}

void TopMessageListItem::paintEvent(QPaintEvent *)
{
    if (m_showDivider) {
        QPainter(this).fillRect(QRect(0, 0, width(), 1), QColor::fromRgba(AppColors::raised));
    }
}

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
    // The panel's own background shows through the list.
    setStyleSheet(QStringLiteral("QScrollArea#TopMessageListScrollView, QWidget#TopMessageListContent"
                                 " { background: transparent; }"));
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

// ---- view ----

TopMessageListView::TopMessageListView(TopMessageBloc &bloc, AreaStates *area, QString targetMessageId,
                                       std::function<void()> close, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_area(area)
    , m_target(std::move(targetMessageId))
    , m_close(std::move(close))
{
    setObjectName(QStringLiteral("TopMessageListView"));
    app_theme::installTopMessageTheme(this);
    setFixedHeight(TopMessageListPresenter::kPanelHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(0);
    auto *titleRow = new QWidget;
    titleRow->setFixedHeight(28);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(12, 0, 12, 0);
    m_title = label(QString(), 18, 500, AppColors::textStandard);
    m_title->setObjectName(QStringLiteral("title"));
    titleLayout->addWidget(m_title, 1);
    column->addWidget(titleRow);
    column->addSpacing(2);
    m_body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body, 1);
    bloc::observeSelect(
        bloc, this, [](const TopMessageState &s) { return int(s.messages.size()); }, [this](int count) { rebuild(count); });
}

QString TopMessageListView::title() const
{
    return m_title->text();
}

void TopMessageListView::rebuild(int count)
{
    const QString text = QStringLiteral("置顶消息(%1)").arg(count);
    m_title->setText(m_title->fontMetrics().elidedText(text, Qt::ElideRight, std::max(50, width() - 24)));
    m_title->setToolTip(text);
    delete m_scroll;
    m_scroll = nullptr;
    delete m_empty;
    m_empty = nullptr;
    if (count == 0) {
        m_empty = new EmptyTopMessage;
        m_body->layout()->addWidget(m_empty);
    } else {
        m_scroll = new TopMessageListScrollView(m_bloc, m_area, m_target, m_close);
        m_body->layout()->addWidget(m_scroll);
        m_target.clear(); // a later rebuild opens at the top
    }
}

// ---- container ----

TopMessageListContainer::TopMessageListContainer(TopMessageListView *view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("TopMessageListContainer"));
    setFixedSize(TopMessageListPresenter::kPanelWidth, TopMessageListPresenter::kPanelHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor::fromRgba(AppColors::dropShadow));
    setGraphicsEffect(shadow);
}

void TopMessageListContainer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(AppColors::panel));
    p.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace zeph
