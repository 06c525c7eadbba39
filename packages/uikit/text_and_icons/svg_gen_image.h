#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QPainter;
class QRectF;

namespace ui {

/// Accessor of one vector asset: draws it fitted inside a box keeping its proportions, with an
/// optional colour that replaces the drawing's colours.
class SvgGenImage {
public:
    explicit SvgGenImage(QString path) : m_path(std::move(path)) {}

    [[nodiscard]] const QString &path() const { return m_path; }
    void svg(QPainter &painter, const QRectF &box, std::optional<QColor> color = std::nullopt) const;

private:
    QString m_path;
};

} // namespace ui
