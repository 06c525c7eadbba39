#include "runner/app_library.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

TEST(AppLibrary, RefusesRelativeAndMissingPathsWithAClearMessage)
{
    EXPECT_EQ(runner::AppLibrary(QStringLiteral("data/libapp.so")).entry(), nullptr);
    const runner::AppLibrary missing(QStringLiteral("/nonexistent/data/libapp.so"));
    EXPECT_EQ(missing.entry(), nullptr);
    EXPECT_TRUE(missing.errorString().contains(QStringLiteral("missing")));
    EXPECT_TRUE(runner::AppLibrary::pathIn(QStringLiteral("/opt/wendro")).endsWith(QStringLiteral("/opt/wendro/data/libapp.so")));
}

TEST(AppLibrary, LoadsTheBuiltApplicationAndItsEntryShowsTheWindow)
{
    const runner::AppLibrary app(QStringLiteral(WENDRO_TEST_APP_LIBRARY));
    ASSERT_NE(app.entry(), nullptr) << app.errorString().toStdString();
    char name[] = "wendro";
    char *argv[] = {name, nullptr};
    ASSERT_EQ(app.entry()(1, argv), 0);
    bool shown = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        shown = shown || (widget->isVisible() && widget->windowTitle() == QStringLiteral("wendro"));
    }
    EXPECT_TRUE(shown);
}
