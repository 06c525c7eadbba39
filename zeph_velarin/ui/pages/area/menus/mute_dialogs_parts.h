#pragma once

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QLabel>
#include <QWidget>

namespace zeph::mute_dialogs_parts {

// The sizes, colours and text runs the mute and unmute dialogs share.

inline constexpr int kDialogWidth = 350;
inline constexpr int kContentWidth = kDialogWidth - 32;
inline constexpr QRgb kTitle = app_theme::AppColors::textStandard;
inline constexpr QRgb kDim = app_theme::AppColors::textSecondary;
inline constexpr QRgb kHighlight = app_theme::AppColors::textHighlight;

inline QString css(QRgb color)
{
    return app_theme::cssColour(color);
}

inline QString escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

inline QString plainRun(const QString &text)
{
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(css(kDim), escaped(text));
}

inline QString strongRun(const QString &text)
{
    return QStringLiteral("<span style=\"color:%1;font-weight:500\">%2</span>").arg(css(kHighlight), escaped(text));
}

/// A wrapped 14 px paragraph, line height 1.5; member names are escaped, so they show as typed.
inline QLabel *paragraph(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setFixedWidth(kContentWidth);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background:transparent"));
    return label;
}

inline void setRuns(QLabel *label, const QString &runs)
{
    label->setText(QStringLiteral("<p style=\"line-height:150%\">%1</p>").arg(runs));
    // The dialog's column asks for size hints only: give the wrapped paragraph its true height.
    label->setFixedHeight(label->heightForWidth(kContentWidth));
}

inline ui::FixedText *titleText(const QString &text)
{
    return new ui::FixedText({.text = text, .style = app_theme::AppTextStyle::of(18, 500, kTitle), .height = 26, .maxLines = 1});
}

inline void popOf(QWidget *widget)
{
    if (auto *route = ui::DialogRoute::of(widget)) {
        if (route->isOpen()) {
            route->pop();
        }
    }
}

} // namespace zeph::mute_dialogs_parts
