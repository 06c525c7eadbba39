#include "ui/pages/chat/top_messages/top_message_bar.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "data/data/user_data_provider.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "ui/boxed_rows/boxed_icon.h"
#include "ui/pages/chat/messages/message_decoration/message_text_builder.h"
#include "ui/pages/chat/send_bar/text_widget/markdown_text_span_builder.h"
#include "ui/pages/chat/top_messages/top_message_list.h"
#include "ui/text_and_icons/icon_painter.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

namespace {

using app_theme::AppColors;

constexpr QRgb kPrefixTint = app_theme::AppColors::pinnedPrefix;
constexpr QRgb kBarBackground = app_theme::AppColors::pinnedBar;
constexpr int kBarRow = 20;
constexpr int kBarPadding = 8;

QFont barFont()
{
    QFont font;
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

QString topMessagePreviewText(const Message &message)
{
    const QString preview = MessageTextBuilder::text(message, UserDataProvider::nameLookup());
    if (ExtensionMessageStatus::isRecall(message)) {
        return preview;
    }
    // The preview has its mentions named and its marks already dropped; parsing it again hides
    // whatever still reads as a mark.
    const SpanTree tree = MarkdownTextSpanBuilder(false).parseAndBuild(preview);
    if (tree.spans.isEmpty()) {
        return preview;
    }
    QString text;
    for (const InlineSpan &span : tree.spans) {
        if (span.kind == InlineSpan::Kind::mark || span.kind == InlineSpan::Kind::chipFollower) {
            continue;
        }
        text += tree.source.mid(span.start, span.end - span.start);
    }
    return text;
}

QString topMessagePrefixText(int barMessageIndex, int count)
{
    return QStringLiteral("【置顶%1/%2】").arg(barMessageIndex + 1).arg(count);
}

// ---- prefix ----

TopMessagePrefix::TopMessagePrefix(QString text, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(kBarRow);
}

void TopMessagePrefix::setText(const QString &text)
{
    if (text != m_text) {
        m_text = text;
        updateGeometry();
        update();
    }
}

QSize TopMessagePrefix::sizeHint() const
{
    return {16 + QFontMetrics(barFont()).horizontalAdvance(m_text) + 1, kBarRow};
}

void TopMessagePrefix::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.7);
    const QColor tint = QColor::fromRgba(kPrefixTint);
    ui::IconPainter::paint(p, QRectF(0, (height() - 14) / 2.0, 14, 14), QStringLiteral("assets/vectors/chat/pin_to_top.svg"),
                           ui::BoxFit::contain, tint);
    p.setOpacity(1.0);
    p.setFont(barFont());
    p.setPen(tint);
    const QRect textRect(16, 0, width() - 16, height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(barFont()).elidedText(m_text, Qt::ElideRight, textRect.width()));
}

TopMessagePrefixWrapper::TopMessagePrefixWrapper(TopMessageBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_prefix(new TopMessagePrefix(QString(), this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_prefix);
    bloc::observe(bloc, this, [this](const TopMessageState &state) {
        m_prefix->setText(topMessagePrefixText(state.barMessageIndex(), int(state.messages.size())));
    });
}

// ---- text ----

TopMessageText::TopMessageText(const Message &message, QWidget *parent)
    : QWidget(parent)
    , m_text(topMessagePreviewText(message))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(kBarRow);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(0);
}

void TopMessageText::setMessage(const Message &message)
{
    m_text = topMessagePreviewText(message);
    update();
}

void TopMessageText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(barFont());
    p.setPen(QColor::fromRgba(AppColors::textSecondary));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(barFont()).elidedText(m_text, Qt::ElideRight, width()));
}

// ---- hide button ----

HideTopMessageBarButton::HideTopMessageBarButton(TopMessageBloc &bloc, QWidget *parent)
    : QWidget(parent)
{
    ui::BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/chat/dismiss.svg");
    props.size = 16;
    QPointer<TopMessageBloc> holder(&bloc);
    props.onTap = [holder] {
        if (holder && !holder->isClosed()) {
            holder->add(TopMessageHideBar{});
        }
    };
    m_icon = new ui::BoxedIcon(props, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
    setFixedSize(16, 16);
}

// ---- container ----

TopMessageBarContainer::TopMessageBarContainer(TopMessageBloc &bloc, QWidget *text, std::function<void()> onClick,
                                               QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_prefix(new TopMessagePrefixWrapper(bloc))
    , m_slot(new QWidget)
    , m_onClick(std::move(onClick))
{
    setObjectName(QStringLiteral("TopMessageBarContainer"));
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kBarPadding, 4, kBarPadding, 4);
    row->setSpacing(0);
    row->addWidget(m_prefix);
    row->addWidget(text, 1);
    row->addSpacing(8);
    m_slot->setFixedSize(16, kBarRow);
    auto *slotLayout = new QVBoxLayout(m_slot);
    slotLayout->setContentsMargins(0, 2, 0, 2);
    row->addWidget(m_slot);
    setFixedHeight(kBarRow + 8);
}

void TopMessageBarContainer::setHovering(bool hovering)
{
    if (hovering == m_hovering) {
        return;
    }
    m_hovering = hovering;
    if (hovering) {
        m_hide = new HideTopMessageBarButton(m_bloc, m_slot);
        m_slot->layout()->addWidget(m_hide);
        m_hide->show();
    } else if (m_hide != nullptr) {
        // Later, not now: the button may be in the middle of its own click.
        m_hide->hide();
        m_hide->deleteLater();
        m_hide = nullptr;
    }
}

void TopMessageBarContainer::enterEvent(QEnterEvent *)
{
    setHovering(true);
}

void TopMessageBarContainer::leaveEvent(QEvent *)
{
    setHovering(false);
}

void TopMessageBarContainer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick) {
        m_onClick();
    }
}

void TopMessageBarContainer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kBarBackground));
    p.drawRoundedRect(QRectF(rect()), 4, 4);
}

// ---- bar ----

TopMessageBar::TopMessageBar(TopMessageBloc &bloc, const Message &message, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_message(message)
    , m_presenter(std::make_unique<TopMessageListPresenter>(bloc))
    , m_text(new TopMessageText(message))
    , m_container(new TopMessageBarContainer(bloc, m_text, [this] { click(); }))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_container);
}

TopMessageBar::~TopMessageBar() = default;

void TopMessageBar::setMessage(const Message &message)
{
    m_message = message;
    m_text->setMessage(message);
}

void TopMessageBar::click()
{
    if (m_bloc.isClosed()) {
        return;
    }
    const QString barMessageId = m_bloc.state().barMessageId;
    m_presenter->showTopMessageList(barMessageId);
    m_bloc.add(TopMessageScrollToMessage::message(m_message, true));
}

// ---- wrapper ----

TopMessageBarWrapper::TopMessageBarWrapper(TopMessageBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
{
    setObjectName(QStringLiteral("TopMessageBarWrapper"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    bloc::observeSelect(
        bloc, this, [](const TopMessageState &s) { return std::make_pair(s.showBar, s.barMessageId); },
        [this](const std::pair<bool, QString> &key) { rebuild(key.first, key.second); });
}

void TopMessageBarWrapper::rebuild(bool showBar, const QString &)
{
    ++m_rebuilds;
    const auto message = m_bloc.state().barMessage();
    if (!showBar || !message) {
        delete m_bar; // its panel goes with it
        setFixedHeight(0);
        hide();
        return;
    }
    // Another bar message keeps the bar itself, and so the panel it opened.
    if (m_bar) {
        m_bar->setMessage(*message);
    } else {
        m_bar = new TopMessageBar(m_bloc, *message, this);
        layout()->addWidget(m_bar);
    }
    setFixedHeight(m_bar->sizeHint().height());
    show();
}

} // namespace zeph
