#include "ui/pages/chat/send_bar/rich_editor/rich_editor_tools_button.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;
namespace {

QString stemOf(RichEditorButtonType type)
{
    switch (type) {
    case RichEditorButtonType::bold:
        return QStringLiteral("text_bold");
    case RichEditorButtonType::strikeThrough:
        return QStringLiteral("text_strike_through");
    case RichEditorButtonType::italic:
        return QStringLiteral("text_italic");
    case RichEditorButtonType::underscore:
        return QStringLiteral("text_underline");
    case RichEditorButtonType::important:
        return QStringLiteral("flag");
    case RichEditorButtonType::official:
        return QStringLiteral("lightbulb");
    }
    return {};
}

} // namespace

// ---- RichEditorToolsButton

RichEditorToolsButton::RichEditorToolsButton(RichEditorButtonType type, bool on, std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_type(type)
    , m_on(on)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("RichEditorToolsButton"));
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    new ui::TooltipWrapper(this, {tooltipOf(type), std::nullopt, QPointF(0, 4), 1});
}

void RichEditorToolsButton::setOn(bool on)
{
    if (on != m_on) {
        m_on = on;
        update();
    }
}

QString RichEditorToolsButton::tooltipOf(RichEditorButtonType type)
{
    switch (type) {
    case RichEditorButtonType::bold:
        return QStringLiteral("粗体 (Ctrl+B) ");
    case RichEditorButtonType::strikeThrough:
        return QStringLiteral("删除线 (Ctrl+Shift+S) ");
    case RichEditorButtonType::italic:
        return QStringLiteral("斜体 (Ctrl+I) ");
    case RichEditorButtonType::underscore:
        return QStringLiteral("下划线 (Ctrl+U) ");
    case RichEditorButtonType::important:
        return QStringLiteral("重要消息");
    case RichEditorButtonType::official:
        return QStringLiteral("官方消息");
    }
    return {};
}

QString RichEditorToolsButton::iconOf(RichEditorButtonType type, bool on)
{
    return QStringLiteral("assets/vectors/chat/rich_editor/") + stemOf(type)
        + (on ? QStringLiteral("_selected.svg") : QStringLiteral("_normal.svg"));
}

void RichEditorToolsButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_on || isHovering()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 4, 4);
        painter.fillPath(path, QColor::fromRgba(m_on ? AppColors::hoverVeil : AppColors::pressVeil));
    }
    ui::FixedIconProps props;
    props.source = iconOf(m_type, m_on);
    props.size = 20;
    props.selected = m_on;
    props.hover = isHovering();
    props.baseColor = QColor::fromRgba(m_on ? AppColors::textBright : AppColors::textSecondary);
    ui::FixedIcon::paint(painter, QPointF(4, 4), props);
}

void RichEditorToolsButton::tapped(const QPoint &)
{
    if (m_onTap) {
        const auto onTap = m_onTap; // the action may rebuild the toolbar and delete this button
        onTap();
    }
}

} // namespace zeph
