#pragma once

#include "uikit/inputs/text_editing_controller.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace ui {

struct MultiLineInputProps {
    QString hintText;
    /// The owner's controller (required, not owned); the input listens to it while it lives.
    TextEditingController *controller = nullptr;
    std::function<void(const QString &)> onChanged;
    int maxLength = 200;
};

/// Free text of a few lines: grows from one to five lines over a 2-pixel rule, with a counter at
/// its bottom right; beyond five lines the text scrolls without a scroll bar.
class MultiLineInput : public QWidget {
    Q_OBJECT
public:
    explicit MultiLineInput(MultiLineInputProps props, QWidget *parent = nullptr);
    ~MultiLineInput() override;
    [[nodiscard]] QPlainTextEdit *editor() const { return m_editor; }
    [[nodiscard]] QString text() const;
    [[nodiscard]] QString counter() const;
    [[nodiscard]] bool isFocused() const { return m_focused; }
    /// Visible lines of the field (1..5).
    [[nodiscard]] int visibleLines() const { return m_lines; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onContentsChanged();
    void updateLayout();
    void applyColors();
    MultiLineInputProps m_props;
    QPointer<TextEditingController> m_controller;
    QPlainTextEdit *m_editor = nullptr;
    QString m_accepted;
    bool m_applying = false;
    bool m_focused = false;
    int m_lines = 1;
};

} // namespace ui
