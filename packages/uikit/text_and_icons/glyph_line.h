#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace ui {

/// One line of text shaped once and drawn as glyph runs: `QPainter::drawText` shapes the text,
/// resolves the font and often clips on every call, each a heap block, which a view painted
/// again and again (a timeline row) avoids by keeping one of these per text. It is shaped at its
/// first draw (a row bound only to be measured never pays for it) and placed exactly as
/// `drawText` places it; texts it cannot place that way (line breaks, tabs, trailing blanks,
/// ink that `drawText` would clip) are drawn by `drawText` itself.
class GlyphLine {
public:
    GlyphLine() = default;
    /// As `drawText(rect, flags, text)` with `font` on a painter of `widget` (its font and
    /// resolution). `flags`: left or horizontally centred, top or vertically centred.
    [[nodiscard]] static GlyphLine inRect(const QString &text, const QFont &font, const QRect &rect, int flags,
                                          const QWidget *widget);
    /// As `drawText(baseline, text)` with `font` on a painter of `widget`.
    [[nodiscard]] static GlyphLine atBaseline(const QString &text, const QFont &font, QPoint baseline, const QWidget *widget);

    /// Draws with the painter's pen; a fallback text sets the painter's font first.
    void draw(QPainter &p) const;
    [[nodiscard]] const QString &text() const { return m_text; }
    /// Drawn by `drawText` (allocating) rather than from its glyphs; shapes the text if not yet.
    [[nodiscard]] bool fallsBack() const;

private:
    void shape() const;

    QString m_text;
    QFont m_font;        ///< as given, for the fallback
    QFont m_shapingFont; ///< as a painter of the widget draws it
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    QRect m_rect;
    QPoint m_baseline;
    int m_flags = 0;
    bool m_atBaseline = false;
    mutable bool m_shaped = false;
    mutable bool m_fallback = false;
    mutable QList<QGlyphRun> m_runs;
    mutable QPointF m_origin;
};

} // namespace ui
