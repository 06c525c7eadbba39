#include "uikit/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/text_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

using app_theme::AppColors;

namespace ui {
namespace {

using app_theme::AppTextStyle;

// The ideographic baseline is the bottom of the CJK em box, 0.12 em below the alphabetic one.
constexpr qreal kIdeographicDrop = 0.12;

QColor c(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}

QColor buttonTypeColour(const FixedTextProps &p, ButtonTextType type, const QColor &fallback)
{
    if (p.warning) {
        if (p.disabled) {
            return c(AppColors::error);
        }
        if (p.pressed) {
            return c(AppColors::errorPressed);
        }
        if (p.hovering) {
            return c(AppColors::errorHover);
        }
        if (p.selected) {
            return c(AppColors::errorPressed);
        }
        return c(AppColors::error);
    }
    switch (type) {
    case ButtonTextType::confirmButtonType:
    case ButtonTextType::confirmButtonWithGrayDisableType:
        if (p.disabled) {
            return c(AppColors::lightTextSecondary);
        }
        if (p.pressed) {
            return c(AppColors::accentPressed);
        }
        return p.hovering ? c(AppColors::accentHover) : c(AppColors::accent);
    case ButtonTextType::lightCancelButtonType:
        return p.hovering && !p.disabled && !p.pressed ? c(AppColors::lightText) : c(AppColors::lightTextSecondary);
    case ButtonTextType::settingButtonType:
        return (p.hovering || p.selected) && !p.disabled && !p.pressed ? c(AppColors::textHighlight) : c(AppColors::textSecondary);
    case ButtonTextType::cancelButtonType:
        return p.hovering && !p.disabled && !p.pressed ? c(AppColors::textHighlight) : c(AppColors::textSecondary);
    case ButtonTextType::lightColorButtonType:
        return p.pressed && !p.disabled ? c(AppColors::textSecondary) : c(AppColors::textHighlight);
    }
    return fallback;
}

struct Line {
    QString text;
    qreal width = 0;
};

QList<Line> layoutLines(const FixedTextProps &props, const QFont &font, qreal maxWidth)
{
    const QFontMetricsF metrics(font);
    QString text = props.text;
    const int maxLines = props.maxLines.value_or(std::numeric_limits<int>::max());
    QList<Line> lines;
    if (maxLines <= 1 || (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= maxWidth)) {
        QString single = text;
        single.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (maxLines <= 1 || metrics.horizontalAdvance(single) <= maxWidth) {
            if (props.ellipsis && metrics.horizontalAdvance(single) > maxWidth) {
                single = metrics.elidedText(single, Qt::ElideRight, maxWidth);
            }
            lines.append({single, qMin(metrics.horizontalAdvance(single), maxWidth)});
            return lines;
        }
    }
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    ui::layoutTextLines(layout, maxWidth, [&](QTextLine &line, qreal) {
        if (lines.size() + 1 == maxLines) {
            QString rest = text.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            const QString shown = props.ellipsis ? metrics.elidedText(rest, Qt::ElideRight, maxWidth)
                                                 : text.mid(line.textStart(), line.textLength());
            lines.append({shown, qMin(metrics.horizontalAdvance(shown), maxWidth)});
            return ui::LineSlot{line.height(), false};
        }
        QString part = text.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        lines.append({part, qMin(line.naturalTextWidth(), maxWidth)});
        return ui::LineSlot{line.height()};
    });
    return lines;
}

qreal lineSpacing(const AppTextStyle &style, const QFont &font)
{
    return style.lineHeight ? *style.lineHeight * style.pixelSize() : QFontMetricsF(font).lineSpacing();
}

} // namespace

FixedText::FixedText(FixedTextProps props, QWidget *parent) : QWidget(parent), m_props(std::move(props))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FixedText::setProps(FixedTextProps props)
{
    const bool geometryChanged = props.text != m_props.text || props.width != m_props.width ||
                                 props.height != m_props.height || props.style.size != m_props.style.size ||
                                 props.maxLines != m_props.maxLines;
    m_props = std::move(props);
    if (geometryChanged) {
        updateGeometry();
    }
    update();
}

qreal FixedText::rowHeight(const FixedTextProps &props)
{
    if (props.height) {
        return *props.height;
    }
    return props.style.size ? *props.style.size + 8 : 22;
}

qreal FixedText::calculateBaselineOffsetFromHeight(qreal h)
{
    qreal k = 7;
    if (h <= 26) {
        k = 6;
    } else if (h <= 28) {
        k = 7;
    } else if (h <= 36) {
        k = 8;
    } else if (h <= 48) {
        k = 10;
    } else if (h <= 72) {
        k = 14;
    }
    return h - k - 2;
}

qreal FixedText::baselineOf(const FixedTextProps &props)
{
    return props.baseline.value_or(calculateBaselineOffsetFromHeight(rowHeight(props)));
}

AppTextStyle FixedText::normalTextStyle(const FixedTextProps &p)
{
    return p.warning ? p.style.withColor(c(AppColors::error)) : p.style;
}
AppTextStyle FixedText::highlightTextStyle(const FixedTextProps &p)
{
    return p.style.withColor(c(AppColors::textHighlight));
}
AppTextStyle FixedText::hoveringTextStyle(const FixedTextProps &p)
{
    return p.style.withColor(p.warning ? c(AppColors::errorHover) : c(AppColors::textHighlight));
}
AppTextStyle FixedText::pressedTextStyle(const FixedTextProps &p)
{
    return p.style.withColor(p.warning ? c(AppColors::errorPressed) : c(AppColors::textSecondary));
}
AppTextStyle FixedText::errorTextStyle(const FixedTextProps &p)
{
    return p.style.withColor(c(AppColors::error));
}
AppTextStyle FixedText::disabledTextStyle(const FixedTextProps &p)
{
    return p.style.withColor(c(AppColors::textSecondary));
}

AppTextStyle FixedText::currentTextStyle(const FixedTextProps &p)
{
    if (p.disabled) {
        return disabledTextStyle(p);
    }
    if (p.error) {
        return errorTextStyle(p);
    }
    if (p.pressed) {
        return pressedTextStyle(p);
    }
    if (p.hovering) {
        return hoveringTextStyle(p);
    }
    if (p.selected) {
        return highlightTextStyle(p);
    }
    return normalTextStyle(p);
}

AppTextStyle FixedText::getCurrentTextStyle(const FixedTextProps &p)
{
    if (!p.buttonTextType) {
        return currentTextStyle(p);
    }
    return p.style.withColor(buttonTypeColour(p, *p.buttonTextType, p.style.color));
}

QSizeF FixedText::measure(const FixedTextProps &props, qreal maxWidth)
{
    const QFont font = props.style.font();
    const qreal available = props.width ? *props.width : maxWidth;
    const QList<Line> lines = layoutLines(props, font, available);
    qreal textWidth = 0;
    for (const Line &line : lines) {
        textWidth = qMax(textWidth, line.width);
    }
    const qreal height = props.height ? *props.height
                                      : rowHeight(props) + (lines.size() - 1) * lineSpacing(props.style, font);
    return {props.width ? *props.width : std::ceil(textWidth), height};
}

void FixedText::paint(QPainter &painter, const QRectF &box, const FixedTextProps &props)
{
    accessibility::notePaintedText(painter, props.text);
    const AppTextStyle style = getCurrentTextStyle(props);
    const QFont font = style.font();
    const QList<Line> lines = layoutLines(props, font, box.width() + 0.5);
    const qreal spacing = lineSpacing(style, font);
    const qreal alphabetic = baselineOf(props) - kIdeographicDrop * style.pixelSize();
    const bool boxed = props.width || props.height;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (props.alignment) {
        horizontal = *props.alignment & Qt::AlignHorizontal_Mask;
    } else if (props.centred && boxed) {
        horizontal = Qt::AlignHCenter;
    }
    // The row is as high as the box, so centring only moves the text sideways.
    const qreal top = box.top();
    painter.save();
    painter.setFont(font);
    painter.setPen(style.color);
    for (int i = 0; i < lines.size(); ++i) {
        qreal x = box.left();
        if (horizontal & Qt::AlignHCenter) {
            x += (box.width() - lines[i].width) / 2;
        } else if (horizontal & Qt::AlignRight) {
            x += box.width() - lines[i].width;
        }
        painter.drawText(QPointF(x, top + alphabetic + i * spacing), lines[i].text);
    }
    painter.restore();
}

QSize FixedText::sizeHint() const
{
    return measure(m_props).toSize();
}

QSize FixedText::minimumSizeHint() const
{
    // Without a width of its own the text keeps its natural width, as a text line does.
    return measure(m_props).toSize();
}

void FixedText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, rect(), m_props);
}

} // namespace ui
