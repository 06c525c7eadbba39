#include "uikit/text_and_icons/glyph_line.h"

#include <QPainter>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>

#include <cmath>
#include <memory>

namespace ui {
namespace {

// The line width `drawText` gives a text that does not wrap.
constexpr qreal kUnbounded = qreal(1 << 24);

// Characters `drawText` treats otherwise than a plain layout line does.
bool plainLine(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x9c || u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return text.isEmpty() || !text.back().isSpace();
}

// The font a painter of `widget` draws `font` with.
QFont painterFont(const QFont &font, const QWidget *widget)
{
    return widget ? QFont(font.resolve(widget->font()), widget) : font;
}

// A text point as the text engine keeps it: truncated to 1/64 px.
qreal fixed(qreal value)
{
    return std::trunc(value * 64.0) / 64.0;
}

struct Shaped {
    std::unique_ptr<QTextLayout> layout;
    QTextLine line;
};

// One line of `text` as a left-to-right painter lays it out (the font is the painter's, with
// the widget's resolution already in it).
Shaped shapeLine(const QString &text, const QFont &font)
{
    Shaped out;
    out.layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    out.layout->setTextOption(option);
    out.layout->beginLayout();
    out.line = out.layout->createLine();
    if (out.line.isValid()) {
        out.line.setLineWidth(kUnbounded);
        out.line.setPosition(QPointF(0, 0));
        if (out.layout->createLine().isValid()) {
            out.line = QTextLine(); // more than one line: not ours to place
        }
    }
    out.layout->endLayout();
    return out;
}

// Whether the ink of a text shaped as `runs` at `origin` stays inside `rect`: the pixels a glyph
// covers are its bitmap's box, placed as the raster engine places it (whole pixels across, the
// baseline rounded; a pixel more for a fractional position).
bool inkInside(const QList<QGlyphRun> &runs, QPointF origin, const QRect &rect)
{
    QRect ink;
    for (const QGlyphRun &run : runs) {
        const QRawFont raw = run.rawFont();
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF box = raw.boundingRect(glyphs[i]);
            const QPointF at = positions[i] + origin;
            const int x = int(std::floor(at.x())) + int(std::floor(box.left()));
            const int y = int(std::lround(at.y())) + int(std::floor(box.top()));
            const bool fractional = at.x() != std::floor(at.x());
            ink |= QRect(x, y, int(std::ceil(box.right())) - int(std::floor(box.left())) + (fractional ? 1 : 0),
                         int(std::ceil(box.bottom())) - int(std::floor(box.top())));
        }
    }
    return rect.contains(ink);
}

} // namespace

GlyphLine GlyphLine::inRect(const QString &text, const QFont &font, const QRect &rect, int flags, const QWidget *widget)
{
    GlyphLine out;
    out.m_text = text;
    out.m_font = font;
    out.m_rect = rect;
    out.m_flags = flags;
    out.m_shapingFont = painterFont(font, widget);
    out.m_direction = widget ? widget->layoutDirection() : Qt::LeftToRight;
    const int known = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter;
    if ((flags & ~known) != 0) {
        out.m_shaped = true;
        out.m_fallback = true;
    }
    return out;
}

GlyphLine GlyphLine::atBaseline(const QString &text, const QFont &font, QPoint baseline, const QWidget *widget)
{
    GlyphLine out;
    out.m_text = text;
    out.m_font = font;
    out.m_baseline = baseline;
    out.m_atBaseline = true;
    out.m_shapingFont = painterFont(font, widget);
    out.m_direction = widget ? widget->layoutDirection() : Qt::LeftToRight;
    return out;
}

bool GlyphLine::fallsBack() const
{
    shape();
    return m_fallback;
}

void GlyphLine::shape() const
{
    if (m_shaped) {
        return;
    }
    m_shaped = true;
    if (m_text.isEmpty()) {
        return;
    }
    Shaped shaped = plainLine(m_text) && m_direction == Qt::LeftToRight ? shapeLine(m_text, m_shapingFont) : Shaped{};
    if (!shaped.line.isValid()) {
        m_fallback = true;
        return;
    }
    const QTextLine &line = shaped.line;
    if (m_atBaseline) {
        m_origin = QPointF(m_baseline.x(), m_baseline.y() - line.ascent());
        m_runs = line.glyphRuns();
        return;
    }
    // Where drawText puts the line: centred on the text's exact height and its advance.
    const qreal height = line.ascent() + line.descent();
    const qreal yoff = (m_flags & Qt::AlignVCenter) ? (m_rect.height() - height) / 2 : 0;
    const qreal xoff = (m_flags & Qt::AlignHCenter) ? (m_rect.width() - line.horizontalAdvance()) / 2 : 0;
    m_origin = QPointF(fixed(m_rect.x() + xoff), fixed(m_rect.y() + yoff));
    m_runs = line.glyphRuns();
    // drawText clips a text whose box leaves the rectangle: that only shows where the ink does.
    const qreal boundsX = (m_flags & Qt::AlignHCenter) ? (m_rect.width() - line.naturalTextWidth()) / 2 : 0;
    const QRectF bounds(m_rect.x() + boundsX, m_rect.y() + yoff, line.naturalTextWidth(), height);
    if (QRectF(m_rect).contains(bounds)) {
        return;
    }
    static QHash<QString, bool> *const fits = new QHash<QString, bool>; // never freed: paints may come at exit
    const QString key = m_text + QChar(0) + m_shapingFont.key() + QChar(0) + QString::number(m_rect.width()) + u'x'
        + QString::number(m_rect.height()) + u'/' + QString::number(m_flags);
    auto found = fits->constFind(key);
    if (found == fits->cend()) {
        if (fits->size() > 4096) {
            fits->clear();
        }
        found = fits->insert(key, inkInside(m_runs, m_origin - QPointF(m_rect.topLeft()), QRect(QPoint(), m_rect.size())));
    }
    if (!*found) {
        m_runs.clear();
        m_fallback = true;
    }
}

void GlyphLine::draw(QPainter &p) const
{
    shape();
    if (m_fallback) {
        p.setFont(m_font);
        if (m_atBaseline) {
            p.drawText(m_baseline, m_text);
        } else {
            p.drawText(m_rect, m_flags, m_text);
        }
        return;
    }
    for (const QGlyphRun &run : m_runs) {
        p.drawGlyphRun(m_origin, run);
    }
}

} // namespace ui
