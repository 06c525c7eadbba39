#pragma once

#include "app_theme/app_text_style.h"
#include "uikit/buttons/button_text_type.h"

#include <QWidget>

#include <optional>

namespace ui {

/// What a `FixedText` shows: the text, its base style, its box and the state to draw.
struct FixedTextProps {
    QString text;
    app_theme::AppTextStyle style = app_theme::AppTextStyle::standard();
    std::optional<qreal> width;
    std::optional<qreal> height;
    std::optional<qreal> baseline;
    bool centred = false;
    std::optional<int> maxLines;
    std::optional<Qt::Alignment> alignment;
    bool ellipsis = true;
    bool selected = false;
    bool hovering = false;
    bool pressed = false;
    bool disabled = false;
    bool error = false;
    bool warning = false;
    std::optional<ButtonTextType> buttonTextType;
};

/// One line (or a few lines) of text on a computed baseline inside a row of known height,
/// coloured from the state flags its owner passes. Stateless: owners repaint it with new props.
class FixedText : public QWidget {
    Q_OBJECT
public:
    explicit FixedText(FixedTextProps props = {}, QWidget *parent = nullptr);

    void setProps(FixedTextProps props);
    [[nodiscard]] const FixedTextProps &props() const { return m_props; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    // The layout and colour rules, usable without a widget.
    [[nodiscard]] static qreal rowHeight(const FixedTextProps &props);
    [[nodiscard]] static qreal calculateBaselineOffsetFromHeight(qreal height);
    [[nodiscard]] static qreal baselineOf(const FixedTextProps &props);
    /// The style actually drawn.
    [[nodiscard]] static app_theme::AppTextStyle getCurrentTextStyle(const FixedTextProps &props);
    /// The state style (ignoring any button text type).
    [[nodiscard]] static app_theme::AppTextStyle currentTextStyle(const FixedTextProps &props);
    [[nodiscard]] static app_theme::AppTextStyle normalTextStyle(const FixedTextProps &props);
    [[nodiscard]] static app_theme::AppTextStyle highlightTextStyle(const FixedTextProps &props);
    [[nodiscard]] static app_theme::AppTextStyle hoveringTextStyle(const FixedTextProps &props);
    [[nodiscard]] static app_theme::AppTextStyle pressedTextStyle(const FixedTextProps &props);
    [[nodiscard]] static app_theme::AppTextStyle errorTextStyle(const FixedTextProps &props);
    [[nodiscard]] static app_theme::AppTextStyle disabledTextStyle(const FixedTextProps &props);

    /// Size the text takes when at most `maxWidth` wide (the box when width or height is given).
    [[nodiscard]] static QSizeF measure(const FixedTextProps &props, qreal maxWidth = 1e6);
    /// Draws the text into `box` (its top-left is the top of the row).
    static void paint(QPainter &painter, const QRectF &box, const FixedTextProps &props);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FixedTextProps m_props;
};

} // namespace ui
