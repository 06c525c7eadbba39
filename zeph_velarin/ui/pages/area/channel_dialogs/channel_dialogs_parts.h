#pragma once

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs.h"
#include "app_theme/style_sheets.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace zeph::channel_dialogs_parts {

// The colours and building blocks the channel dialogs share.

inline constexpr QRgb kDimText = app_theme::AppColors::textSecondary;
inline constexpr QRgb kHighlight = app_theme::AppColors::textHighlight;
inline constexpr QRgb kDanger = app_theme::AppColors::error;

inline void popOf(QWidget *widget)
{
    if (auto *route = ui::DialogRoute::of(widget)) {
        route->pop();
    }
}

/// A paragraph with one highlighted run; outside text is escaped, so names show as typed.
inline QLabel *paragraph(const QString &before, const QString &highlighted, const QString &after, qreal lineHeight,
                  QWidget *parent)
{
    auto html = [](const QString &text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); };
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    auto css = [](QRgb color) {
        return app_theme::cssColour(color);
    };
    label->setText(QStringLiteral("<p style=\"line-height:%1%\"><span style=\"color:%2\">%3</span>"
                                  "<span style=\"color:%4;font-weight:500\">%5</span>"
                                  "<span style=\"color:%2\">%6</span></p>")
                       .arg(qRound(lineHeight * 100))
                       .arg(css(kDimText), html(before), css(kHighlight), html(highlighted), html(after)));
    // A fixed width gives the wrapped paragraph its true height inside the dialog's column.
    label->setFixedWidth(kChannelDialogWidth - 32);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background:transparent"));
    return label;
}

inline ui::FixedText *title(const QString &text, QRgb color)
{
    return new ui::FixedText({.text = text, .style = app_theme::AppTextStyle::of(18, 500, color), .height = 26, .maxLines = 1});
}

inline QVBoxLayout *column(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    return layout;
}

inline QHBoxLayout *buttonRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    return row;
}

inline ui::BoxedText *makeCancel(QWidget *owner, std::optional<qreal> width, std::optional<qreal> height)
{
    return new ui::BoxedText({.text = QStringLiteral("取消"),
                              .style = app_theme::AppTextStyle::of(16, 400, kDimText),
                              .width = width,
                              .height = height,
                              .action = [owner] { popOf(owner); }});
}

} // namespace zeph::channel_dialogs_parts
