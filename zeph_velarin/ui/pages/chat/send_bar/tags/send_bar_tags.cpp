#include "ui/pages/chat/send_bar/tags/send_bar_tags.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "ui/interaction/interactive_view.h"
#include "ui/pages/chat/messages/message_decoration/message_text_builder.h"
#include "ui/text_and_icons/fixed_icon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace zeph {

namespace {

constexpr int kChipHeight = 26;
constexpr int kTextPixelSize = 13;

/// One line of text cut with an ellipsis at the width it is given.
class ElidedLine final : public QWidget {
public:
    ElidedLine(QString text, QRgb color, int maxWidth)
        : m_text(std::move(text))
        , m_color(color)
    {
        QFont font = this->font();
        font.setPixelSize(kTextPixelSize);
        setFont(font);
        setMaximumWidth(maxWidth);
        setFixedHeight(kChipHeight);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(m_text) + 1, kChipHeight}; }
    QSize minimumSizeHint() const override { return {24, kChipHeight}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QColor::fromRgba(m_color));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
    QRgb m_color;
};

/// The close icon: runs the action on a tap.
class DismissIcon final : public ui::InteractiveView {
public:
    explicit DismissIcon(std::function<void()> onTap)
        : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("SendBarTagDismiss"));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    QSize sizeHint() const override { return ui::FixedIcon::extent(props()).toSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ui::FixedIconProps icon = props();
        const QSizeF size = ui::FixedIcon::extent(icon);
        ui::FixedIcon::paint(painter, QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), icon);
    }
    void tapped(const QPoint &) override
    {
        if (m_onTap) {
            const auto onTap = m_onTap; // dismissing the tag deletes this icon
            onTap();
        }
    }

private:
    [[nodiscard]] ui::FixedIconProps props() const
    {
        return {.source = SendBarTagChip::kDismissIcon, .size = 12, .hover = isHovering()};
    }
    std::function<void()> m_onTap;
};

/// An icon in its own colours.
QWidget *icon(const QString &source, qreal size)
{
    return new ui::FixedIcon({.source = source, .size = size, .stateImages = true});
}

} // namespace

SendBarTagChip::SendBarTagChip(QList<QWidget *> content, std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 6, 0);
    row->setSpacing(4);
    for (QWidget *child : content) {
        row->addWidget(child, 0, Qt::AlignVCenter);
    }
    m_dismiss = new DismissIcon(std::move(onDismiss));
    row->addWidget(m_dismiss, 0, Qt::AlignVCenter);
    setFixedHeight(kChipHeight);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void SendBarTagChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(app_theme::AppColors::raised));
}

ReplyTag::ReplyTag(const Message &message, const NameOf &nameOf, std::function<void()> onDismiss, QWidget *parent)
    : SendBarTagChip({new ElidedLine(MessageTextBuilder::text(message, nameOf ? nameOf : NameOf([](const QString &) {
                                                                                           return std::optional<QString>();
                                                                                       })),
                                     app_theme::AppColors::textSecondary, 320)},
                     std::move(onDismiss), parent)
    , m_preview(MessageTextBuilder::text(message, nameOf ? nameOf : NameOf([](const QString &) { return std::optional<QString>(); })))
{
    setObjectName(QStringLiteral("ReplyTag"));
}

QString TextMessageContainerTag::iconOf(RichEditorButtonType type)
{
    return type == RichEditorButtonType::official ? QStringLiteral("assets/vectors/chat/official.svg")
                                                  : QStringLiteral("assets/vectors/chat/important.svg");
}

TextMessageContainerTag::TextMessageContainerTag(RichEditorButtonType type, std::function<void()> onDismiss, QWidget *parent)
    : SendBarTagChip({icon(iconOf(type), 14)}, std::move(onDismiss), parent)
    , m_type(type)
{
    setObjectName(type == RichEditorButtonType::official ? QStringLiteral("OfficialTag") : QStringLiteral("ImportantTag"));
}

QString RobotModeTag::iconOf(RobotType type)
{
    switch (type) {
    case RobotType::chat:
        return QStringLiteral("assets/vectors/chat/chat_bot.svg.hovering.svg");
    case RobotType::music:
    case RobotType::clientMusic:
        return QStringLiteral("assets/vectors/chat/music_bot.svg.hovering.svg");
    default:
        return {};
    }
}

QString RobotModeTag::textOf(RobotType type)
{
    switch (type) {
    case RobotType::chat:
        return QStringLiteral("向 Chat Bot 提问");
    case RobotType::music:
    case RobotType::clientMusic:
        return QStringLiteral("向 Music Bot 点歌");
    default:
        return {};
    }
}

namespace {
QList<QWidget *> robotContent(RobotType type)
{
    QList<QWidget *> content;
    if (!RobotModeTag::iconOf(type).isEmpty()) {
        content.append(icon(RobotModeTag::iconOf(type), 16));
    }
    content.append(new ElidedLine(RobotModeTag::textOf(type), app_theme::AppColors::textStandard, 200));
    return content;
}
} // namespace

RobotModeTag::RobotModeTag(RobotType type, std::function<void()> onDismiss, QWidget *parent)
    : SendBarTagChip(robotContent(type), std::move(onDismiss), parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("RobotModeTag"));
}

SendBarTagsContainer::SendBarTagsContainer(QList<QWidget *> tags, QWidget *parent)
    : QWidget(parent)
    , m_tags(std::move(tags))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (QWidget *tag : m_tags) {
        row->addWidget(tag);
    }
    row->addStretch(1);
    setVisible(!m_tags.isEmpty());
}

SendBarTagsWrapper::SendBarTagsWrapper(SenderBloc *sender, ReplyTag::NameOf nameOf, QWidget *parent)
    : QWidget(parent)
    , m_sender(sender)
    , m_nameOf(std::move(nameOf))
{
    setObjectName(QStringLiteral("SendBarTagsWrapper"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_sender) {
        connect(m_sender, &bloc::BlocBase::stateChanged, this, &SendBarTagsWrapper::rebuild);
    }
    rebuild();
}

QList<QWidget *> SendBarTagsWrapper::tagsFor(const SenderState &state, SenderBloc *senderBloc, const ReplyTag::NameOf &nameOf)
{
    QPointer<SenderBloc> sender = senderBloc;
    QList<QWidget *> tags;
    if (state.hasReplyMessage()) {
        tags.append(new ReplyTag(state.replyMessages.first(), nameOf, [sender] {
            if (sender) {
                sender->add(SenderReplyMessageUpdated{std::nullopt});
            }
        }));
    }
    for (RichEditorButtonType type : {RichEditorButtonType::important, RichEditorButtonType::official}) {
        if (state.specialStyleList.contains(type)) {
            tags.append(new TextMessageContainerTag(type, [sender, type] {
                if (sender) {
                    sender->add(SenderChangeSpecialMessageTagState{type, false});
                }
            }));
        }
    }
    if (state.mode != SenderMode::text) {
        const RobotType robot = state.mode == SenderMode::chat ? RobotType::chat : RobotType::music;
        tags.append(new RobotModeTag(robot, [sender] {
            if (sender) {
                sender->add(SenderModeChanged{SenderMode::text});
            }
        }));
    }
    return tags;
}

void SendBarTagsWrapper::rebuild()
{
    if (!m_sender) {
        return;
    }
    const SenderState &state = m_sender->state();
    // What the tags show; the row is made again only when it changes.
    QString key;
    if (state.hasReplyMessage()) {
        key += QStringLiteral("r:") + MessageTextBuilder::text(state.replyMessages.first(),
                                                            m_nameOf ? m_nameOf : ReplyTag::NameOf([](const QString &) {
                                                                return std::optional<QString>();
                                                            }));
    }
    key += QStringLiteral("|i%1o%2m%3").arg(state.importantSelected()).arg(state.officialSelected()).arg(int(state.mode));
    if (m_container != nullptr && key == m_shownKey) {
        return;
    }
    m_shownKey = key;
    const QList<QWidget *> tags = tagsFor(state, m_sender, m_nameOf);
    if (m_container != nullptr) {
        m_container->hide();
        m_container->deleteLater(); // a close click may be running inside it
    }
    m_container = new SendBarTagsContainer(tags, this);
    layout()->addWidget(m_container);
    m_container->setVisible(!tags.isEmpty());
    setVisible(!tags.isEmpty());
}

} // namespace zeph
