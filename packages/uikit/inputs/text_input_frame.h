#pragma once

#include "uikit/inputs/input_field.h"

#include <QColor>
#include <QWidget>

#include <optional>

class QHBoxLayout;

namespace ui {

/// The colours an input draws in its current state.
struct InputLook {
    QColor text;
    QColor hint;
    /// The rule under an underlined input, or the border of a boxed one.
    QColor line;
    QColor fill = Qt::transparent;
    std::optional<QColor> selection;
};

/// Where the field sits and what is drawn around it.
struct InputFrameGeometry {
    enum class Kind { underline, box };
    Kind kind = Kind::underline;
    int fieldHeight = 24;
    /// Underlined inputs: the gap between the field and the rule, and the rule's height.
    int gap = 5;
    int ruleHeight = 2;
    qreal ruleRadius = 0;
    /// Boxed inputs: border width and corner radius.
    qreal borderWidth = 1;
    qreal radius = 0;
    int leftInset = 3;
    /// Space kept free at the right of the text (for the counter).
    int rightInset = 0;
    qreal textSize = 16;
    /// Counter: 12 px text, its box's top and right distance within the field area.
    int counterTop = 4;
    int counterRight = 0;
};

/// The frame every single-line input of the toolkit is made of: an `InputField`, the rule or the
/// box drawn around it, an optional "3/20" counter and right-hand controls. Subclasses decide the
/// colours for the current state in `look()`.
class TextInputFrame : public QWidget {
    Q_OBJECT
public:
    /// Stops listening to the field first: removal reports no focus change.
    ~TextInputFrame() override;
    [[nodiscard]] InputField *field() const { return m_field; }
    [[nodiscard]] QString text() const;
    /// Focused, or the focus widget of a window that is not active (no window manager gives it
    /// activation): the keys still reach the field, so it looks focused.
    [[nodiscard]] bool isFocused() const;
    /// The counter as drawn, empty when none is shown.
    [[nodiscard]] QString counter() const;
    /// The look of the current state.
    [[nodiscard]] virtual InputLook look() const = 0;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    TextInputFrame(InputFrameGeometry geometry, QWidget *parent);
    /// Shows a counter for `maxLength` (none hides it).
    void setCounterMax(std::optional<int> maxLength);
    /// Appends a right-hand control followed by `spaceAfter` pixels.
    void addTrailing(QWidget *widget, int spaceAfter);
    [[nodiscard]] QWidget *trailing() const { return m_trailing; }
    void setFrameGeometry(InputFrameGeometry geometry);
    /// Re-applies the look (colours) and repaints; call after every state change.
    void refresh();
    /// Called on every focus change before the look is refreshed.
    virtual void onFocusChange(bool focused) { Q_UNUSED(focused); }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layoutChildren();
    InputFrameGeometry m_geometry;
    InputField *m_field = nullptr;
    QWidget *m_trailing = nullptr;
    QHBoxLayout *m_trailingLayout = nullptr;
    std::optional<int> m_counterMax;
    bool m_focused = false;
};

} // namespace ui
