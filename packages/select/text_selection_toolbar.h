#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace ui {
class TransparentPointerMaskLayer;
}

namespace select_ui {

enum class TextEditingKind { cut, copy, paste, selectAll, other };

/// One editing entry a text field offers, with the label in the interface language.
struct TextEditingEntry {
    TextEditingKind kind = TextEditingKind::other;
    QString label;
    std::function<void()> onPressed;
};

/// A 180 × 36 button of the text-field menu: the label and its icon from the menu icon table,
/// grey while held down; the action runs on the release.
class CustomDesktopTextSelectionToolbarButton : public ui::InteractiveView {
    Q_OBJECT
public:
    CustomDesktopTextSelectionToolbarButton(const QString &label, std::function<void()> onPressed,
                                            QWidget *parent = nullptr);

    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] QColor contentColor() const;
    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] QSize sizeHint() const override { return QSize(180, 36); }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    std::function<void()> m_onPressed;
};

/// The menu every text field shows for its editing entries, in the context menu's style.
class CustomDesktopTextSelectionToolbar : public QWidget {
    Q_OBJECT
public:
    /// Shows the menu for `field` at `anchor` (window coordinates) in the window's overlay; a
    /// field that offers no entries gets no menu (null). A press outside closes it.
    static CustomDesktopTextSelectionToolbar *contextMenuBuilder(QWidget *field, QPoint anchor,
                                                                 QList<TextEditingEntry> entries);
    /// Cut and copy trade places (the last of each); everything else keeps its position.
    static QList<TextEditingEntry> &dealStateList(QList<TextEditingEntry> &items);
    /// The entries a line edit offers now: cut, copy, paste, select all, as its state allows.
    [[nodiscard]] static QList<TextEditingEntry> editingEntries(QLineEdit *field);
    [[nodiscard]] static QList<TextEditingEntry> editingEntries(QPlainTextEdit *field);
    /// Makes a right-click in the field open this menu.
    static void install(QLineEdit *field);
    static void install(QPlainTextEdit *field);
    /// Makes this the menu behind the toolkit's text-field menu hook (call once at start-up).
    static void installAsTextFieldMenu();
    /// Top-left corner of a menu of `size` for `anchor` inside the padded window area.
    [[nodiscard]] static QPoint place(QSize window, QPoint anchor, QSize size, int topInset = 0);

    [[nodiscard]] QList<CustomDesktopTextSelectionToolbarButton *> buttons() const { return m_buttons; }
    /// The open menu of a field, if any.
    [[nodiscard]] static CustomDesktopTextSelectionToolbar *openMenu(const QWidget *field);
    void close();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CustomDesktopTextSelectionToolbar(QWidget *field, QList<TextEditingEntry> entries);
    QPointer<QWidget> m_field;
    QList<CustomDesktopTextSelectionToolbarButton *> m_buttons;
    ui::TransparentPointerMaskLayer *m_outsidePress = nullptr;
};

} // namespace select_ui
