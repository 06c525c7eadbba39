#include "select/date_time_select.h"

#include "ui/text_and_icons/fixed_text.h"
#include "ui/overlay/overlay_host.h"
#include "app_theme/app_colors.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace select_ui {

namespace {

// The pickers' dark scheme.
QPalette pickerPalette(QPalette palette)
{
    palette.setColor(QPalette::Window, QColor::fromRgba(AppColors::panel));
    palette.setColor(QPalette::Base, QColor::fromRgba(AppColors::panel));
    palette.setColor(QPalette::AlternateBase, QColor::fromRgba(AppColors::window));
    palette.setColor(QPalette::Button, QColor::fromRgba(AppColors::panel));
    palette.setColor(QPalette::Text, QColor::fromRgba(AppColors::textBright));
    palette.setColor(QPalette::WindowText, QColor::fromRgba(AppColors::textBright));
    palette.setColor(QPalette::ButtonText, QColor::fromRgba(AppColors::calendarText));
    palette.setColor(QPalette::Highlight, QColor::fromRgba(AppColors::calendarText));
    palette.setColor(QPalette::HighlightedText, QColor::fromRgba(AppColors::lightText));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(AppColors::calendarDisabledText));
    return palette;
}

} // namespace

PickerButton::PickerButton(const QString &text, Colors colors, std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent), m_text(text), m_colors(colors), m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
}

QColor PickerButton::textColor() const
{
    if (isPressed()) {
        return QColor::fromRgba(m_colors.pressed);
    }
    return QColor::fromRgba(isHovering() ? m_colors.hovering : m_colors.normal);
}

QSize PickerButton::sizeHint() const
{
    const QSizeF size = ui::FixedText::measure(ui::FixedTextProps{.text = m_text, .style = app_theme::AppTextStyle::of(14, 500, AppColors::textStandard)});
    return QSize(qCeil(size.width()) + 24, 36);
}

void PickerButton::tapped(const QPoint &)
{
    if (m_onTap) {
        const auto onTap = m_onTap;
        onTap();
    }
}

void PickerButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::FixedText::paint(painter, QRectF(rect()),
                         ui::FixedTextProps{.text = m_text,
                                            .style = app_theme::AppTextStyle::of(14, 500, textColor().rgba()),
                                            .width = static_cast<qreal>(width()),
                                            .height = static_cast<qreal>(height()),
                                            .centred = true});
}

PickerDialog::PickerDialog(QWidget *window, QWidget *picker, QRgb cancelNormal, QRgb confirmPressed) : QWidget(nullptr)
{
    setObjectName(QStringLiteral("picker_dialog"));
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("picker_panel"));
    picker->setPalette(pickerPalette(picker->palette()));
    picker->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(picker);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // The cancel button ignores the press; the confirm button greys while pressed.
    m_cancel = new PickerButton(QStringLiteral("取消"), {cancelNormal, AppColors::textHighlight, cancelNormal}, [this] { cancel(); });
    m_confirm = new PickerButton(QStringLiteral("确定"), {AppColors::textStandard, AppColors::textHighlight, confirmPressed}, [this] { confirm(); });
    buttons->addWidget(m_cancel);
    buttons->addSpacing(16);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);
    setGeometry(window->rect());
}

void PickerDialog::resizeEvent(QResizeEvent *)
{
    const QSize size = m_panel->sizeHint();
    m_panel->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
}

void PickerDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor::fromRgba(AppColors::shade));
    QPainterPath path;
    path.addRoundedRect(QRectF(m_panel->geometry()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::panel));
}

void PickerDialog::finish(bool confirmed)
{
    if (m_done) {
        return;
    }
    m_done = true;
    report(confirmed);
    if (auto *overlay = qobject_cast<ui::OverlayHost *>(parentWidget())) {
        overlay->remove(this);
    } else {
        deleteLater();
    }
}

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
