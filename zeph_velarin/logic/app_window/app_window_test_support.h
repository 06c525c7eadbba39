#pragma once

#include "data/data/provider_test_support.h"
#include "logic/app_window/app_window_service.h"
#include "logic/app_window/fake_tray.h"
#include "logic/app_window/recording_window_manager.h"
#include "logic/app_window/tray_service.h"

#include <QPointer>

namespace app_window_test {

/// The provider sandbox plus the window service over a recording window manager, a tray, the
/// sandbox's session, and the ends of the application recorded instead of taken.
class AppWindowTest : public provider_test::ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        auto &service = zeph::AppWindowService::instance();
        service.resetForTest();
        service.setWindowManager(&manager);
        zeph::AppWindowService::Hooks hooks;
        hooks.endApplication = [this] { ends << QStringLiteral("end"); };
        hooks.endProcessNow = [this] { ends << QStringLiteral("watchdog"); };
        service.setHooks(hooks);
        service.setSession(zeph::SessionContext::application());
        zeph::TrayService::instance().resetForTest();
        zeph::TrayService::instance().setFactory([this] {
            auto tray = std::make_unique<zeph::FakeTray>(trayAvailable);
            this->tray = tray.get();
            // The service deletes a destroyed tray later: the flag outlives it.
            QObject::connect(tray.get(), &zeph::FakeTray::destroyCalled, tray.get(), [this] { trayDestroyed = true; });
            return tray;
        });
    }

    void TearDown() override
    {
        zeph::AppWindowService::instance().resetForTest();
        zeph::TrayService::instance().resetForTest();
        ProviderTest::TearDown();
    }

    static zeph::AppWindowService &service() { return zeph::AppWindowService::instance(); }

    zeph::RecordingWindowManager manager;
    QPointer<zeph::FakeTray> tray;
    bool trayDestroyed = false;
    bool trayAvailable = true;
    QStringList ends;
};

} // namespace app_window_test
