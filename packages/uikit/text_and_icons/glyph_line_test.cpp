#include "uikit/text_and_icons/glyph_line.h"

#include "app_theme/app_text_style.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace ui;

namespace {

/// A widget that paints what it is given, rendered into an image as a row renders.
class Canvas final : public QWidget {
public:
    std::function<void(QPainter &)> paint;

    QImage rendered()
    {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFF202124);
        render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0xFFE8EAED));
        paint(p);
    }
};

QFont font(int size)
{
    return app_theme::AppTextStyle::of(size, 400, 0xFFE8EAED).font();
}

} // namespace

// A glyph line draws the very pixels `drawText` draws, for texts in boxes they overflow
// (clipped or not), centred, fractional offsets, and at a baseline; what it cannot place so
// (line breaks, tabs, trailing blanks, clipped ink) goes through `drawText`.
TEST(GlyphLine, DrawsTheSamePixelsAsDrawText)
{
    struct Case {
        const char *what;
        QString text;
        int size;
        QRect rect;  ///< empty: drawn at `baseline`
        int flags;
        QPoint baseline;
        std::optional<bool> fallsBack; ///< unset: either, as long as the pixels agree
    };
    const int leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
    const Case cases[] = {
        {"a name taller than its box", QStringLiteral("一位名字很长的成员"), 14, QRect(10, 34, 140, 18), leftMiddle, {}, false},
        {"letters with descenders", QStringLiteral("Typing gypsy Jq"), 14, QRect(10, 34, 140, 18), leftMiddle, {}, {}},
        {"an odd height (half-pixel centre)", QStringLiteral("成员7 abc"), 14, QRect(11, 21, 90, 19), leftMiddle, {}, {}},
        {"ink a box cuts off", QStringLiteral("截断的文字"), 14, QRect(10, 40, 120, 9), leftMiddle, {}, true},
        {"an emoji centred", QStringLiteral("👍"), 18, QRect(66, 10, 22, 26), Qt::AlignCenter, {}, {}},
        {"a centred count", QStringLiteral("10000"), 14, QRect(30, 10, 23, 26), Qt::AlignCenter, {}, {}},
        {"a footer text", QStringLiteral("发送失败"), 12, QRect(60, 70, 52, 20), leftMiddle, {}, {}},
        {"a time at its baseline", QStringLiteral("2024年05月01日 09:00:00"), 12, {}, 0, QPoint(7, 50), false},
        {"a line break", QStringLiteral("两行\n文字"), 14, QRect(10, 10, 140, 40), leftMiddle, {}, true},
        {"a trailing blank", QStringLiteral("名字 "), 14, QRect(10, 34, 140, 20), leftMiddle, {}, true},
        {"a tab", QStringLiteral("a\tb"), 14, {}, 0, QPoint(7, 50), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas;
        canvas.resize(200, 100);
        const QFont f = font(c.size);
        canvas.paint = [&](QPainter &p) {
            p.setFont(f);
            if (c.rect.isEmpty()) {
                p.drawText(c.baseline, c.text);
            } else {
                p.drawText(c.rect, c.flags, c.text);
            }
        };
        const QImage byDrawText = canvas.rendered();
        const GlyphLine line = c.rect.isEmpty() ? GlyphLine::atBaseline(c.text, f, c.baseline, &canvas)
                                                : GlyphLine::inRect(c.text, f, c.rect, c.flags, &canvas);
        canvas.paint = [&](QPainter &p) { line.draw(p); };
        const QImage byGlyphs = canvas.rendered();
        EXPECT_TRUE(byGlyphs == byDrawText);
        if (c.fallsBack) {
            EXPECT_EQ(line.fallsBack(), *c.fallsBack);
        }
    }
}
