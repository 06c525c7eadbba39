#include "select/date_select.h"

#include "select/draw_time_placeholder.h"

#include "select/date_picker_dialog.h"

#include "uikit/text_and_icons/fixed_text.h"

namespace select_ui {

DateSelect::DateSelect(DateSelectConfig config, QWidget *parent) : QWidget(parent)
{
    m_field = new SelectInput({}, this);
    setConfig(std::move(config));
}

QString DateSelect::format(const std::optional<QDate> &date)
{
    return date && date->isValid() ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

void DateSelect::setConfig(DateSelectConfig config)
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

void DateSelect::openPicker()
{
    if (m_picker) {
        return;
    }
    QPointer<DateSelect> self(this);
    m_picker = DatePickerDialog::open(this, m_config.value, m_config.firstDate, kLastDate,
                                      [self](std::optional<QDate> date) {
                                          if (self && self->m_config.onChanged) {
                                              const auto onChanged = self->m_config.onChanged;
                                              onChanged(date);
                                          }
                                      });
}

void DateSelect::resizeEvent(QResizeEvent *)
{
    m_field->setGeometry(rect());
}

} // namespace select_ui
