#pragma once

#include "select/time_picker_dialog.h"
#include "select/select_input.h"

#include <QPointer>
#include <QTime>
#include <QWidget>

#include <functional>
#include <optional>

namespace select_ui {

struct TimeSelectConfig {
    std::function<void(std::optional<QTime>)> onChanged;
    std::optional<QTime> value;
};

/// A field that opens the 24-hour time picker and hands the pick (or nothing) to its owner.
class TimeSelect : public QWidget {
    Q_OBJECT
public:
    explicit TimeSelect(TimeSelectConfig config = {}, QWidget *parent = nullptr);
    void setConfig(TimeSelectConfig config);
    [[nodiscard]] SelectInput *field() const { return m_field; }
    [[nodiscard]] TimePickerDialog *picker() const { return m_picker; }
    /// Hour and minute without leading zeros ("9:5").
    [[nodiscard]] static QString format(const std::optional<QTime> &time);
    [[nodiscard]] QSize sizeHint() const override { return m_field->sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void openPicker();
    TimeSelectConfig m_config;
    SelectInput *m_field;
    QPointer<TimePickerDialog> m_picker;
};

} // namespace select_ui
