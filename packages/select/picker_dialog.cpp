#include "select/picker_dialog.h"

#include "select/picker_button.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/overlay/overlay_host.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace select_ui {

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

namespace {

} // namespace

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

} // namespace select_ui
