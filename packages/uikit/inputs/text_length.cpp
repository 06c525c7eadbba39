#include "uikit/inputs/text_length.h"

#include <QTextBoundaryFinder>

namespace ui {

int charLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0) {
        ++count;
    }
    return count;
}

QString leftChars(const QString &text, int count)
{
    if (count <= 0) {
        return {};
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    qsizetype end = 0;
    while (seen < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0) {
            return text;
        }
        end = next;
        ++seen;
    }
    return text.left(end);
}

QString counterText(const QString &text, int maxLength)
{
    return QStringLiteral("%1/%2").arg(charLength(text)).arg(maxLength);
}

} // namespace ui
