#include "ui/widgets/user/reaction_tag.h"

#include "timing/durations.h"
#include "uikit/overlay/build_context_ext.h"
#include "uikit/tooltips/custom_tooltip.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/reaction_tool_tip.h"
#include "ui/widgets/user/reactor_source.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace zeph {

namespace {
using app_theme::AppTextStyle;
const AppTextStyle kEmojiStyle = AppTextStyle::of(18, std::nullopt, AppColors::textStandard);
} // namespace

std::optional<ReactionTag::Widths> ReactionTag::widthsFor(int count)
{
    if (count < 10) return Widths{42, 10};
    if (count < 100) return Widths{50, 18};
    if (count < 1000) return Widths{58, 26};
    if (count < 10000) return Widths{66, 34};
    return std::nullopt;
}

ReactionTag::Looks ReactionTag::looksFor(bool mine, bool hovering, bool pressed)
{
    if (pressed) {
        return {AppColors::hoverVeil, mine ? std::nullopt : std::optional<QRgb>(AppColors::rule)};
    }
    if (mine) {
        return {hovering ? app_theme::AppColors::reactionMineHover : app_theme::AppColors::reactionMine, std::nullopt};
    }
    return {AppColors::tagFill, hovering ? std::optional<QRgb>(AppColors::textSecondary) : std::nullopt};
}

ReactionTag::ReactionTag(ReactionTagProps props, ReactorSource *reactors, QWidget *parent, UserSource &users)
    : ui::InteractiveView(parent)
    , m_props(std::move(props))
{
    setCursor(Qt::PointingHandCursor);
    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] {
        // The timer is not stopped on leave: firing after the pointer left does nothing.
        if (isHovering() && m_props.onHover) {
            m_props.onHover(m_props.messageId, m_props.reaction.emoji.character);
        }
    });
    QPointer<ReactorSource> source(reactors);
    m_tooltip = new ui::CustomTooltip(
        this,
        [this, source, users = &users] { return new ReactionToolTip(m_props.reaction, source, nullptr, *users); },
        QPointF(0, 3.5), ui::TooltipAlignType::frame, [this]() -> std::optional<QPointF> {
            // Above a tag in the lower half of the window, below one in the upper half.
            const auto at = ui::BuildContextExt::globalPosition(this);
            const QSizeF window = ui::BuildContextExt::globalSize(this);
            if (!at || at->y() > window.height() / 2) {
                return QPointF(0, 3.5);
            }
            return QPointF(0, -3.5);
        });
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, qOverload<>(&QWidget::update));
    resize();
}

void ReactionTag::setProps(ReactionTagProps props)
{
    m_props = std::move(props);
    resize();
    update();
}

QSize ReactionTag::sizeHint() const
{
    if (auto widths = widthsFor(m_props.reaction.count)) {
        return {int(widths->tag), 26};
    }
    const qreal emoji = ui::FixedText::measure(ui::FixedTextProps{.text = m_props.reaction.emoji.character, .style = kEmojiStyle}).width();
    const qreal count = ui::FixedText::measure(ui::FixedTextProps{.text = QString::number(m_props.reaction.count),
                                                                  .style = AppTextStyle::of(14, std::nullopt, AppColors::textStandard)}).width();
    return {int(std::ceil(emoji + 4 + count + 16)), 26};
}

void ReactionTag::resize()
{
    setFixedSize(sizeHint());
}

void ReactionTag::pointerEntered()
{
    m_hoverTimer.start(int(timing::scaled(std::chrono::milliseconds(300)).count()));
}

void ReactionTag::pointerExited()
{
    if (m_props.onExit) {
        m_props.onExit();
    }
}

void ReactionTag::tapped(const QPoint &position)
{
    if (m_props.onTap) {
        m_props.onTap(QPointF(mapTo(window(), position)));
    }
}

void ReactionTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto looks = looksFor(m_props.reaction.mine, isHovering(), isPressed());
    painter.setBrush(QColor::fromRgba(looks.background));
    if (looks.border) {
        painter.setPen(QPen(QColor::fromRgba(*looks.border), 1));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    const auto emojiProps = ui::FixedTextProps{.text = m_props.reaction.emoji.character, .style = kEmojiStyle, .ellipsis = false};
    const qreal emojiWidth = ui::FixedText::measure(emojiProps).width();
    const auto widths = widthsFor(m_props.reaction.count);
    auto countProps = ui::FixedTextProps{.text = QString::number(m_props.reaction.count),
                                         .style = AppTextStyle::of(14, std::nullopt, countColor(m_props.reaction.mine)),
                                         .height = 20.0};
    const qreal countWidth = widths ? widths->count : ui::FixedText::measure(countProps).width();
    countProps.width = countWidth;
    const qreal rowWidth = emojiWidth + 4 + countWidth;
    const qreal left = (width() - rowWidth) / 2;
    const qreal emojiHeight = ui::FixedText::rowHeight(emojiProps);
    ui::FixedText::paint(painter, QRectF(left, (height() - emojiHeight) / 2, emojiWidth, emojiHeight), emojiProps);
    ui::FixedText::paint(painter, QRectF(left + emojiWidth + 4, 3, countWidth, 20), countProps);
}

} // namespace zeph
