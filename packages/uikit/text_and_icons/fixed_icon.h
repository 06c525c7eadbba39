#pragma once

#include "uikit/text_and_icons/box_fit.h"
#include "uikit/text_and_icons/icon_color_type.h"
#include "app_theme/app_colors.h"

#include <QWidget>

#include <optional>
#include <stdexcept>

namespace ui {

/// Raised when a `FixedIcon` is given an empty source.
class FixedIconSrcMissingError : public std::invalid_argument {
public:
    FixedIconSrcMissingError() : std::invalid_argument("FixedIconSrcMissingError: icon source is empty") {}
};

struct FixedIconProps {
    QString source;
    std::optional<qreal> size;
    bool stateImages = false;
    bool error = false;
    IconColorType colorType = IconColorType::normal;
    bool selected = false;
    bool hover = false;
    bool pressed = false;
    bool disabled = false;
    QColor baseColor = QColor::fromRgba(app_theme::AppColors::textSecondary);
    BoxFit fit = BoxFit::none;
    bool hoverBackground = false;
};

/// An icon file drawn at a size and tinted from a colour table by the state its owner passes;
/// with state images it draws the file's own colours and shows states by sibling files.
class FixedIcon : public QWidget {
    Q_OBJECT
public:
    /// Throws FixedIconSrcMissingError for an empty source.
    explicit FixedIcon(FixedIconProps props, QWidget *parent = nullptr);

    void setProps(FixedIconProps props);
    [[nodiscard]] const FixedIconProps &props() const { return m_props; }
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] static IconColorGroup colorGroup(const FixedIconProps &props);
    /// The tint for the current state.
    [[nodiscard]] static QColor color(const FixedIconProps &props);
    /// The tint, or none when the file's own colours are drawn.
    [[nodiscard]] static std::optional<QColor> colorFilter(const FixedIconProps &props);
    /// The file drawn for the current state.
    [[nodiscard]] static QString stateSource(const FixedIconProps &props);
    /// Corner radius of the icon's box for a size.
    [[nodiscard]] static qreal radiusForSize(qreal size);
    /// The hover background fill, transparent when none.
    [[nodiscard]] static QColor backgroundColor(const FixedIconProps &props);
    /// The size the icon takes: the size given, else the file's own.
    [[nodiscard]] static QSizeF extent(const FixedIconProps &props);

    /// Draws the icon with its top-left at `topLeft`. Throws FixedIconSrcMissingError for an
    /// empty source.
    static void paint(QPainter &painter, const QPointF &topLeft, const FixedIconProps &props);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FixedIconProps m_props;
};

} // namespace ui
