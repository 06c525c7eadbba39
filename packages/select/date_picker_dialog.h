#pragma once

#include "select/picker_dialog.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QCalendarWidget;

namespace select_ui {

class DatePickerDialog : public PickerDialog {
    Q_OBJECT
public:
    static DatePickerDialog *open(QWidget *window, std::optional<QDate> initial, QDate first, QDate last,
                                  std::function<void(std::optional<QDate>)> onClosed);
    [[nodiscard]] QCalendarWidget *calendar() const { return m_calendar; }

protected:
    void report(bool confirmed) override;

private:
    DatePickerDialog(QWidget *window, QCalendarWidget *calendar, std::function<void(std::optional<QDate>)> onClosed);
    QCalendarWidget *m_calendar;
    std::function<void(std::optional<QDate>)> m_onClosed;
};

} // namespace select_ui
