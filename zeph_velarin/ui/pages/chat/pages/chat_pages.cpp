#include "ui/pages/chat/pages/chat_pages.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "bloc/observe.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "timing/durations.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/message_decoration/message_actions.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/pages/chat_session_source.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace zeph {
namespace {

using namespace std::chrono_literals;

constexpr auto kSendBarFocusDelay = 300ms;
constexpr int kPinnedInset = 14;
constexpr int kSendBarHeight = 56;

// Stand-ins until the chat header, welcome page and send bar are built.
QLabel *standIn(const QString &text, int height, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:%1;background:%2;").arg(app_theme::cssColour(app_theme::AppColors::slateMuted), app_theme::cssColour(app_theme::AppColors::slateSurface)));
    if (height > 0) {
        label->setFixedHeight(height);
    }
    return label;
}

bool isChatRoute(const QString &route)
{
    return route.startsWith(QLatin1String("/chat"));
}

} // namespace

MessagesPageLayout::MessagesPageLayout(QWidget *header, QWidget *list, QWidget *sendBar, QWidget *overlay, QWidget *parent)
    : QWidget(parent)
    , m_column(new QWidget(this))
    , m_overlay(overlay)
{
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(list, 1);
    column->addWidget(sendBar);
    if (m_overlay != nullptr) {
        m_overlay->setParent(this);
        m_overlay->raise();
    }
}

void MessagesPageLayout::resizeEvent(QResizeEvent *)
{
    m_column->setGeometry(rect());
    if (m_overlay != nullptr) {
        m_overlay->setGeometry(rect());
    }
}

MessagesPage::MessagesPage(ChattingBloc &bloc, ChatSessionSource &sessions, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_sessions(sessions)
{
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    connect(&sessions, &ChatSessionSource::changed, this, [this] { rebuild(); });
    rebuild();
}

void MessagesPage::rebuild()
{
    const auto uid = m_sessions.uid();
    if (m_built && uid.value_or(QString()) == m_uid && uid.has_value() == (m_list != nullptr)) {
        return; // rebuilt only when the peer changes
    }
    m_built = true;
    m_uid = uid.value_or(QString());
    delete m_content;
    m_list = nullptr;
    if (!uid) {
        m_content = standIn(QStringLiteral("欢迎来到私信"), 0, this);
    } else {
        m_list = new MessageList(m_bloc);
        auto *overlay = new QWidget;
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_content = new MessagesPageLayout(standIn(*uid, 48, nullptr), m_list, standIn(QString(), kSendBarHeight, nullptr),
                                           overlay, this);
    }
    layout()->addWidget(m_content);
}

ChattingProvider::ChattingProvider(ChattingBloc &bloc, ChatSessionSource &sessions, ChatComposerSink &composer,
                                   ChatRouteSource &routes, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_sessions(sessions)
    , m_composer(composer)
    , m_page(new MessagesPage(bloc, sessions, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);
    m_lastSessionId = currentSessionId();
    sessionChanged();
    connect(&sessions, &ChatSessionSource::changed, this, [this] {
        const QString id = currentSessionId();
        if (id != m_lastSessionId) {
            m_lastSessionId = id;
            sessionChanged();
        }
    });
    connect(&routes, &ChatRouteSource::routeChanged, this, [this](const QString &previous, const QString &current) {
        if (!isChatRoute(previous) && isChatRoute(current) && currentSessionId() == m_bloc.state().sessionId) {
            m_bloc.add(ChattingRecreate{}); // the conversation kept while away is loaded again
        }
        QPointer<ChattingProvider> self(this);
        QTimer::singleShot(timing::scaled(kSendBarFocusDelay), this, [self] {
            if (self && self->isVisible()) {
                self->m_composer.requestTextFieldFocus();
            }
        });
    });
}

QString ChattingProvider::currentSessionId() const
{
    if (m_sessions.currentKey().isEmpty()) {
        return {};
    }
    const auto session = m_sessions.getSession(m_sessions.currentKey());
    return session ? session->id : QString();
}

void ChattingProvider::sessionChanged()
{
    if (m_sessions.isNotChatting() || m_sessions.currentKey().isEmpty()) {
        return;
    }
    const auto session = m_sessions.getSession(m_sessions.currentKey());
    if (!session) {
        m_composer.sessionCloseNotSave();
        return;
    }
    m_bloc.add(ChattingCreate{session->id, QString()});
    m_composer.sessionChanged(session->id, m_sessions.currentKey(), m_composer.currentText(), QString());
}

AreaMessagesPage::AreaMessagesPage(ChattingBloc &bloc, QWidget *parent, std::shared_ptr<MessageActionHooks> actions)
    : QWidget(parent)
    , m_list(new MessageList(
          bloc, [&bloc, actions] { return MessageRowsFactory::forBloc(bloc, actions); }, this))
    , m_pinnedSlot(new QWidget(this))
    , m_sendBarSlot(standIn(QString(), kSendBarHeight, this))
{
    auto *slotLayout = new QVBoxLayout(m_pinnedSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    // The bar comes and goes inside the slot: place the slot again whenever it does.
    m_pinnedSlot->installEventFilter(this);
}

void AreaMessagesPage::placePinnedSlot()
{
    const int pinned = m_pinnedSlot->sizeHint().isValid() ? m_pinnedSlot->sizeHint().height() : 0;
    m_pinnedSlot->setGeometry(kPinnedInset, 0, width() - 2 * kPinnedInset, std::max(0, pinned));
    m_pinnedSlot->raise();
    // The bar floats over the list: the oldest message must still scroll out from under it.
    m_list->setTopInset(std::max(0, pinned));
}

void AreaMessagesPage::setSendBar(QWidget *sendBar)
{
    if (m_sendBar == nullptr) {
        delete m_sendBarSlot;
        m_sendBarSlot = new QWidget(this);
        auto *slotLayout = new QVBoxLayout(m_sendBarSlot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        m_sendBarSlot->installEventFilter(this);
    }
    m_sendBar = sendBar;
    m_sendBarSlot->layout()->addWidget(sendBar);
    m_sendBarSlot->show();
    place();
}

void AreaMessagesPage::setSendBarTooltip(QWidget *tooltip)
{
    m_tooltip = tooltip;
    tooltip->setParent(this);
    tooltip->installEventFilter(this);
    place();
}

bool AreaMessagesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pinnedSlot && event->type() == QEvent::LayoutRequest) {
        placePinnedSlot();
    }
    if ((watched == m_sendBarSlot || watched == m_tooltip)
        && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void AreaMessagesPage::resizeEvent(QResizeEvent *)
{
    place();
}

void AreaMessagesPage::place()
{
    const int sendBar = m_sendBar != nullptr ? std::max(0, m_sendBarSlot->sizeHint().height()) : m_sendBarSlot->height();
    // The send-bar tooltip takes no room until it shows.
    const int tooltipRow = m_tooltip != nullptr && !m_tooltip->isHidden() ? m_tooltip->sizeHint().height() + 4 : 0;
    m_list->setGeometry(0, 0, width(), height() - sendBar - tooltipRow);
    placePinnedSlot();
    if (m_tooltip != nullptr) {
        const QSize hint = m_tooltip->sizeHint();
        m_tooltip->setGeometry(10, height() - sendBar - tooltipRow, std::min(hint.width(), width() - 20), hint.height());
    }
    m_sendBarSlot->setGeometry(0, height() - sendBar, width(), sendBar);
}

TabHeader::TabHeader(const QString &text, bool selected, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_selected(selected)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(sizeHint());
}

void TabHeader::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

QSize TabHeader::sizeHint() const
{
    QFont f = font();
    f.setPixelSize(18);
    return QSize(QFontMetrics(f).horizontalAdvance(m_text) + 24, 40);
}

void TabHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font();
    f.setPixelSize(18);
    f.setBold(m_selected);
    p.setFont(f);
    if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(app_theme::AppColors::slateTab));
        p.drawRoundedRect(rect().adjusted(2, 4, -2, -4), 6, 6);
    }
    p.setPen(m_selected ? QColor::fromRgba(app_theme::AppColors::textBright) : QColor::fromRgba(app_theme::AppColors::slateMuted));
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

void TabHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint())) {
        Q_EMIT tapped();
    }
}

} // namespace zeph
