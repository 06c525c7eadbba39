#pragma once

#include "select/select_input.h"

#include <QDate>
#include <QPointer>
#include <QTime>
#include <QWidget>

#include <functional>
#include <optional>

class QCalendarWidget;
class QTimeEdit;

namespace select_ui {

/// A text button of a picker: its colours follow the hover and press state by its own rules.
class PickerButton : public ui::InteractiveView {
    Q_OBJECT
public:
    struct Colors {
        QRgb normal;
        QRgb hovering;
        QRgb pressed;
    };
    PickerButton(const QString &text, Colors colors, std::function<void()> onTap, QWidget *parent = nullptr);
    /// Pressed is checked before hovered.
    [[nodiscard]] QColor textColor() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Colors m_colors;
    std::function<void()> m_onTap;
};

/// A modal picker in the window's overlay: a dimmed full-window layer with the dark panel, the
/// picker and cancel / confirm. Closing reports the result (nothing when cancelled).
class PickerDialog : public QWidget {
    Q_OBJECT
public:
    [[nodiscard]] PickerButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] PickerButton *confirmButton() const { return m_confirm; }
    void cancel() { finish(false); }
    void confirm() { finish(true); }

protected:
    /// The cancel text at rest and the confirm text while pressed differ by picker.
    PickerDialog(QWidget *window, QWidget *picker, QRgb cancelNormal, QRgb confirmPressed);
    virtual void report(bool confirmed) = 0;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void finish(bool confirmed);
    QWidget *m_panel;
    PickerButton *m_cancel;
    PickerButton *m_confirm;
    bool m_done = false;
};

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

/// The placeholder of both fields.
inline const QString kDrawTimePlaceholder = QStringLiteral("请选择开奖时间");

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
