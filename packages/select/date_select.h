#pragma once

#include "select/date_picker_dialog.h"
#include "select/select_input.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace select_ui {

struct DateSelectConfig {
    std::optional<QDate> value;
    QDate firstDate;
    std::function<void(std::optional<QDate>)> onChanged;
};

/// A field that opens the date picker and hands the pick (or nothing) to its owner.
class DateSelect : public QWidget {
    Q_OBJECT
public:
    static inline const QDate kLastDate{3000, 1, 1};

    explicit DateSelect(DateSelectConfig config = {}, QWidget *parent = nullptr);
    void setConfig(DateSelectConfig config);
    [[nodiscard]] SelectInput *field() const { return m_field; }
    [[nodiscard]] DatePickerDialog *picker() const { return m_picker; }
    [[nodiscard]] static QString format(const std::optional<QDate> &date);
    [[nodiscard]] QSize sizeHint() const override { return m_field->sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void openPicker();
    DateSelectConfig m_config;
    SelectInput *m_field;
    QPointer<DatePickerDialog> m_picker;
};

} // namespace select_ui
