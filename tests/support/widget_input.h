#pragma once

#include <QString>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QWidget>

namespace test_support {

/// Types `text` into `field` one character at a time, as a keyboard without an input method does.
inline void typeText(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

/// Types `text` one grapheme at a time, so an emoji or a combined character arrives whole, as an
/// input method sends it.
inline void typeGraphemes(QWidget *field, const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(start, end - start), Qt::NoModifier);
        start = end;
    }
}

/// A left click in the middle of `widget`.
inline void clickCentre(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace test_support
