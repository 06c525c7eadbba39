#include "runner/app_library.h"

#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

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
    // The application reads its switches from the environment; keep it local and quiet.
    QTemporaryDir sandbox;
    qputenv("ZEPH_DEV_SANDBOX_PATH", sandbox.path().toUtf8());
    qputenv("ZEPH_DEV_DISABLE_SENTRY", "true");
    qputenv("ZEPH_DEV_ENABLED_LOCAL", "true");
    qputenv("ZEPH_DEV_GO_HTTP_BASE", "http://127.0.0.1:9");
    // The single-instance name is per runtime folder: a private one, so no running client is raised.
    qputenv("XDG_RUNTIME_DIR", (sandbox.path() + QStringLiteral("/run")).toUtf8());
    const runner::AppLibrary app(QStringLiteral(WENDRO_TEST_APP_LIBRARY));
    ASSERT_NE(app.entry(), nullptr) << app.errorString().toStdString();
    char name[] = "wendro";
    char *argv[] = {name, nullptr};
    ASSERT_EQ(app.entry()(1, argv), 0);
    const auto shown = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Wendro")) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(test_support::waitFor(shown, std::chrono::seconds(10)));
}
