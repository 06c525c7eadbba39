#include "select/time_picker_dialog.h"

#include "select/picker_dialog.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/overlay/overlay_host.h"
#include "app_theme/app_colors.h"

#include <QTimeEdit>

using app_theme::AppColors;

namespace select_ui {

TimePickerDialog::TimePickerDialog(QWidget *window, QTimeEdit *editor, std::function<void(std::optional<QTime>)> onClosed)
    : PickerDialog(window, editor, AppColors::greyMark, AppColors::greyMark), m_editor(editor), m_onClosed(std::move(onClosed))
{
}

TimePickerDialog *TimePickerDialog::open(QWidget *window, QTime initial, std::function<void(std::optional<QTime>)> onClosed)
{
    auto *editor = new QTimeEdit;
    // Always 24-hour, whatever the system prefers.
    editor->setDisplayFormat(QStringLiteral("HH:mm"));
    editor->setTime(initial);
    auto *dialog = new TimePickerDialog(window->window(), editor, std::move(onClosed));
    ui::OverlayHost::of(window)->insert(dialog);
    return dialog;
}

void TimePickerDialog::report(bool confirmed)
{
    if (m_onClosed) {
        const QTime time = m_editor->time();
        m_onClosed(confirmed ? std::optional<QTime>(QTime(time.hour(), time.minute())) : std::nullopt);
    }
}

} // namespace select_ui
