#include "ui/pages/chat/send_bar/send_bar_buttons.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/send_bar/message_actions.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/text_and_icons/fixed_icon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;

namespace {

/// The dismiss icon of a tag.
class TagDismiss final : public ui::InteractiveView {
public:
    explicit TagDismiss(SendBarTag *tag)
        : m_tag(tag)
    {
        setFixedSize(12, 12);
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("SendBarTagDismiss"));
    }

protected:
    void tapped(const QPoint &) override { m_tag->dismiss(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ui::FixedIconProps props;
        props.source = QStringLiteral("assets/vectors/chat/dismiss.svg");
        props.size = 12;
        props.hover = isHovering();
        props.pressed = isPressed();
        ui::FixedIcon::paint(painter, QPointF(0, 0), props);
    }

private:
    SendBarTag *m_tag;
};

} // namespace

SendBarButton::SendBarButton(SendBarButtonKind kind, std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_kind(kind)
    , m_onTap(std::move(onTap))
{
    setFixedSize(24, 24);
    setCursor(Qt::PointingHandCursor);
    setToolTip(label(kind));
    setObjectName(QStringLiteral("SendBarButton_") + label(kind));
}

QString SendBarButton::label(SendBarButtonKind kind)
{
    switch (kind) {
    case SendBarButtonKind::file:
        return QStringLiteral("文件");
    case SendBarButtonKind::emoji:
        return QStringLiteral("表情");
    case SendBarButtonKind::send:
        return QStringLiteral("发送");
    case SendBarButtonKind::robot:
        return QStringLiteral("Music Bot");
    case SendBarButtonKind::openRichEditor:
        return QStringLiteral("展开");
    case SendBarButtonKind::closeRichEditor:
        return QStringLiteral("收起");
    }
    return {};
}

QString SendBarButton::icon(SendBarButtonKind kind)
{
    switch (kind) {
    case SendBarButtonKind::file:
        return QStringLiteral("assets/vectors/chat/add.svg");
    case SendBarButtonKind::emoji:
        return QStringLiteral("assets/vectors/chat/emoji.svg");
    case SendBarButtonKind::send:
        return QStringLiteral("assets/vectors/chat/enter.svg");
    case SendBarButtonKind::robot:
        return QStringLiteral("assets/vectors/chat/robot.svg");
    case SendBarButtonKind::openRichEditor:
        return QStringLiteral("assets/vectors/chat/arrow_maximize.svg");
    case SendBarButtonKind::closeRichEditor:
        return QStringLiteral("assets/vectors/chat/chat_bar/arrow_minimize.svg");
    }
    return {};
}

void SendBarButton::click()
{
    if (m_onTap) {
        m_onTap();
    }
}

void SendBarButton::tapped(const QPoint &)
{
    click();
}

void SendBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::FixedIconProps props;
    props.source = icon(m_kind);
    props.size = 24;
    props.hover = isHovering();
    props.pressed = isPressed();
    props.baseColor = QColor::fromRgba(m_kind == SendBarButtonKind::closeRichEditor ? AppColors::textDisabled
                                                                                     : AppColors::textSecondary);
    ui::FixedIcon::paint(painter, QPointF(0, 0), props);
}

SendButton::SendButton(MessageActionsMixin &actions, RichEditingController &controller, std::function<void()> afterSend,
                       QWidget *parent)
    : SendBarButton(
          SendBarButtonKind::send,
          [&actions, guard = QPointer<RichEditingController>(&controller), afterSend = std::move(afterSend)] {
              if (!guard) {
                  return;
              }
              actions.submitText(*guard);
              if (afterSend) {
                  afterSend();
              }
          },
          parent)
{
    setObjectName(QStringLiteral("SendButton"));
}

SenderButtons::SenderButtons(QWidget *sendButton, const QList<QWidget *> &buttons, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SenderButtons"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 16, 0);
    row->setSpacing(0);
    row->addWidget(sendButton, 0, Qt::AlignBottom);
    for (QWidget *button : buttons) {
        row->addSpacing(10);
        row->addWidget(button, 0, Qt::AlignBottom);
    }
}

SendBarTag::SendBarTag(const QList<QWidget *> &children, std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent)
    , m_onDismiss(std::move(onDismiss))
{
    setObjectName(QStringLiteral("SendBarTag"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 6, 4);
    row->setSpacing(6);
    for (QWidget *child : children) {
        row->addWidget(child);
    }
    row->addWidget(new TagDismiss(this));
}

void SendBarTag::dismiss()
{
    if (m_onDismiss) {
        m_onDismiss();
    }
}

void SendBarTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::raised));
}

SendBarItemContainer::SendBarItemContainer(const QList<QWidget *> &children, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(180, 34);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < children.size(); ++i) {
        if (i > 0) {
            row->addStretch(1);
        }
        row->addWidget(children[i]);
    }
}

} // namespace zeph
