#pragma once

#include "select/picker_button.h"

#include <QPalette>
#include <QWidget>

namespace select_ui {

/// The pickers' dark scheme over `palette`.
QPalette pickerPalette(QPalette palette);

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

} // namespace select_ui
