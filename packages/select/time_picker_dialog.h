#pragma once

#include "select/picker_dialog.h"

#include <QTime>
#include <QWidget>

#include <functional>
#include <optional>

class QTimeEdit;

namespace select_ui {

class TimePickerDialog : public PickerDialog {
    Q_OBJECT
public:
    static TimePickerDialog *open(QWidget *window, QTime initial, std::function<void(std::optional<QTime>)> onClosed);
    [[nodiscard]] QTimeEdit *editor() const { return m_editor; }

protected:
    void report(bool confirmed) override;

private:
    TimePickerDialog(QWidget *window, QTimeEdit *editor, std::function<void(std::optional<QTime>)> onClosed);
    QTimeEdit *m_editor;
    std::function<void(std::optional<QTime>)> m_onClosed;
};

} // namespace select_ui
