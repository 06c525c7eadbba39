#include "ui/pages/chat/messages/first_message/message_hello_card.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/messages/first_message/message_hello_parts.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

using namespace message_hello_parts;

namespace {

constexpr QRgb kCardHover = app_theme::AppColors::rule;

} // namespace

// ---- card ----

MessageHelloCard::MessageHelloCard(MessageHelloCardType type, QString title, QString subtitle, QString buttonText,
                                   std::function<void()> action, QWidget *parent)
    : QWidget(parent)
    , m_title(std::move(title))
    , m_buttonText(std::move(buttonText))
{
    setMaximumWidth(180);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 18);
    column->setSpacing(0);
    auto *icon = new QLabel;
    icon->setFixedSize(44, 44);
    icon->setPixmap(QPixmap::fromImage(ui::IconPainter::render(iconOf(type), QSizeF(44, 44), ui::BoxFit::contain,
                                                               QColor::fromRgba(AppColors::textStandard))));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    auto *titleLabel = label(m_title, 14, 400, app_theme::AppColors::textStrong);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setAlignment(Qt::AlignHCenter);
    titleLabel->setContentsMargins(9, 0, 9, 0);
    column->addWidget(titleLabel);
    column->addSpacing(5);
    auto *subtitleLabel = label(subtitle, 10, 400, AppColors::textSecondary);
    subtitleLabel->setAlignment(Qt::AlignHCenter);
    column->addWidget(subtitleLabel);
    column->addSpacing(24);
    m_buttonProps.text = m_buttonText;
    m_buttonProps.centred = true;
    m_buttonProps.buttonTextType = ui::ButtonTextType::confirmButtonType;
    m_buttonProps.height = 32;
    m_buttonProps.width = 100;
    m_button = new ui::BoxedText(m_buttonProps);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    setAction(std::move(action));
}

QString MessageHelloCard::iconOf(MessageHelloCardType type)
{
    switch (type) {
    case MessageHelloCardType::chatBot: return QStringLiteral("assets/vectors/chat/chat.svg");
    case MessageHelloCardType::invite: return QStringLiteral("assets/vectors/chat/invite.svg");
    case MessageHelloCardType::create: return QStringLiteral("assets/vectors/chat/create.svg");
    }
    return {};
}

void MessageHelloCard::setAction(std::function<void()> action)
{
    m_buttonProps.action = std::move(action);
    m_button->setProps(m_buttonProps);
}

void MessageHelloCard::enterEvent(QEnterEvent *)
{
    m_hovering = true;
    update();
}

void MessageHelloCard::leaveEvent(QEvent *)
{
    m_hovering = false;
    update();
}

void MessageHelloCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(m_hovering ? kCardHover : AppColors::tagFill));
    p.drawRoundedRect(QRectF(rect()), 12, 12);
}

} // namespace zeph
