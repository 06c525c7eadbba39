#include "start_marks/start_marks.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// The file is named once per process, so the whole story is one test.
TEST(StartMarks, EachNameIsWrittenOnceWithAStamp)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath(QStringLiteral("marks")).toLocal8Bit();
    ASSERT_EQ(setenv("WENDRO_START_MARKS", path.constData(), 1), 0);

    start_marks::mark("login-ready");
    start_marks::mark("login-ready");
    start_marks::mark("timeline-painted");
    start_marks::mark(nullptr);

    QFile file(QString::fromLocal8Bit(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QList<QByteArray> first = lines[0].split(' ');
    const QList<QByteArray> second = lines[1].split(' ');
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0], "login-ready");
    EXPECT_EQ(second[0], "timeline-painted");
    bool ok = false;
    const qlonglong a = first[1].toLongLong(&ok);
    ASSERT_TRUE(ok);
    EXPECT_LE(a, second[1].toLongLong());
}
