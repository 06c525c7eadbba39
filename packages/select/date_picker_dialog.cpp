#include "select/date_picker_dialog.h"

#include "select/picker_dialog.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/overlay/overlay_host.h"
#include "app_theme/app_colors.h"

#include <QCalendarWidget>
#include <QTextCharFormat>

using app_theme::AppColors;

namespace select_ui {

DatePickerDialog::DatePickerDialog(QWidget *window, QCalendarWidget *calendar,
                                   std::function<void(std::optional<QDate>)> onClosed)
    : PickerDialog(window, calendar, AppColors::textSecondary, AppColors::textSecondary), m_calendar(calendar), m_onClosed(std::move(onClosed))
{
}

DatePickerDialog *DatePickerDialog::open(QWidget *window, std::optional<QDate> initial, QDate first, QDate last,
                                         std::function<void(std::optional<QDate>)> onClosed)
{
    auto *calendar = new QCalendarWidget;
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateRange(first, last);
    if (auto *bar = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"))) {
        QPalette palette = pickerPalette(bar->palette());
        palette.setColor(QPalette::Highlight, QColor::fromRgba(AppColors::panel));
        palette.setColor(QPalette::HighlightedText, QColor::fromRgba(AppColors::calendarText));
        bar->setPalette(palette);
    }
    QTextCharFormat weekend;
    weekend.setForeground(QColor::fromRgba(AppColors::textBright));
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    if (initial) {
        calendar->setSelectedDate(*initial);
    }
    auto *dialog = new DatePickerDialog(window->window(), calendar, std::move(onClosed));
    ui::OverlayHost::of(window)->insert(dialog);
    return dialog;
}

void DatePickerDialog::report(bool confirmed)
{
    if (m_onClosed) {
        m_onClosed(confirmed ? std::optional<QDate>(m_calendar->selectedDate()) : std::nullopt);
    }
}

} // namespace select_ui
