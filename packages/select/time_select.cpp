#include "select/time_select.h"

#include "select/draw_time_placeholder.h"

#include "select/time_picker_dialog.h"

namespace select_ui {

TimeSelect::TimeSelect(TimeSelectConfig config, QWidget *parent) : QWidget(parent)
{
    m_field = new SelectInput({}, this);
    setConfig(std::move(config));
}

QString TimeSelect::format(const std::optional<QTime> &time)
{
    return time && time->isValid() ? QStringLiteral("%1:%2").arg(time->hour()).arg(time->minute()) : QString();
}

void TimeSelect::setConfig(TimeSelectConfig config)
{
    m_config = std::move(config);
    std::optional<QString> text;
    if (m_config.value && m_config.value->isValid()) {
        text = format(m_config.value);
    }
    m_field->setProps(SelectInputProps{.placeholder = kDrawTimePlaceholder,
                                       .underline = true,
                                       .onTap = [this] { openPicker(); },
                                       .valueText = text,
                                       .enabled = true,
                                       .light = false});
}

void TimeSelect::openPicker()
{
    if (m_picker) {
        return;
    }
    QPointer<TimeSelect> self(this);
    const QTime initial = m_config.value.value_or(QTime::currentTime());
    m_picker = TimePickerDialog::open(this, initial, [self](std::optional<QTime> time) {
        if (self && self->m_config.onChanged) {
            const auto onChanged = self->m_config.onChanged;
            onChanged(time);
        }
    });
}

void TimeSelect::resizeEvent(QResizeEvent *)
{
    m_field->setGeometry(rect());
}

} // namespace select_ui
