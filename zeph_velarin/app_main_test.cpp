#include "app_main.h"
#include "app_start.h"

#include "env_service/env_table.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "service/platform/win32_service.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "ui/screens/root_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

namespace {

QList<QWidget *> visibleWindows()
{
    QList<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            shown.append(widget);
        }
    }
    return shown;
}

TEST(AppMain, StartsTheServicesAgainstTheLocalServiceAndShowsTheRootWindow)
{
    timing::ScopedTimeScale fast(0.01);
    QTemporaryDir sandbox;
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    ASSERT_TRUE(service.listen());
    env_service::EnvMap environment;
    environment.set(QStringLiteral("ZEPH_DEV_ENABLED_LOCAL"), QStringLiteral("true"));
    environment.set(QStringLiteral("ZEPH_DEV_GO_HTTP_BASE"), service.httpUrl().toString());
    environment.set(QStringLiteral("ZEPH_DEV_WEBSOCKET"), service.webSocketUrl().toString());
    environment.set(QStringLiteral("ZEPH_DEV_DISABLE_SENTRY"), QStringLiteral("true"));
    environment.set(QStringLiteral("ZEPH_DISABLE_LOCAL_HTTP_SERVER"), QStringLiteral("true"));
    environment.set(QStringLiteral("ZEPH_DEV_SANDBOX_PATH"), sandbox.path());
    env_service::EnvTable::instance().resetForTest(environment, QApplication::applicationFilePath());
    // The single-instance name and the sign-in record stay inside the sandbox.
    zeph::Win32Service::instance().setUpForTest(QDir(sandbox.path()).filePath("config"), QDir(sandbox.path()).filePath("run"), nullptr);

    ASSERT_EQ(zeph::appMain({QStringLiteral("wendro")}), 0);
    ASSERT_TRUE(test_support::waitFor([] { return zeph::rootWindow() != nullptr; }));

    // The window shows once the pending screen applies the login form.
    ASSERT_TRUE(test_support::waitFor([] { return visibleWindows().size() == 1; }, std::chrono::seconds(5)));
    const QList<QWidget *> shown = visibleWindows();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->windowTitle(), QStringLiteral("Wendro"));
    // The persisted-state store was opened in the sandbox.
    EXPECT_TRUE(QDir(sandbox.path()).exists(QStringLiteral("state.sqlite")));
    shown.first()->close();
}

} // namespace
