#include "ui/screens/main_window/main_window_control.h"

#include "env_service/env_service.h"
#include "etc/memory/memory_service.h"
#include "logic/app_window/app_window_service.h"
#include "timing/durations.h"
#include "ui/screens/main_window/default_main_window.h"
#include "ui/screens/main_window/floating_voice_placeholder.h"
#include "ui/screens/main_window/main_window_nav.h"

#include <QTimer>

#include <chrono>

namespace zeph {

namespace {
using namespace std::chrono_literals;
} // namespace

MainWindowControl::MainWindowControl(MainWindowNav *nav, Options options, QWidget *parent)
    : QStackedWidget(parent), m_nav(nav), m_options(std::move(options))
{
    auto floatingBuilder = m_options.panels.floatingVoiceWindow;
    m_floating = floatingBuilder ? floatingBuilder() : new FloatingVoicePlaceholder(nav);

    if (env_service::EnvService::enableOnlyVoiceFloatingWindow()) {
        addWidget(m_floating);
        QTimer::singleShot(timing::scaled(1s), this, [] {
            auto &service = AppWindowService::instance();
            service.setAlwaysOnTop(true);
            service.setSkipTaskbar(true);
            service.setMaximizable(false);
            auto clean = MemoryService::instance().forceCleanImageCache();
            auto form = service.setSizeToFloatingVoiceWindow();
        });
        return;
    }

    m_main = new DefaultMainWindow(nav, m_options.panels, m_options.inputFix);
    addWidget(m_main);
    addWidget(m_floating);
    setCurrentIndex(0);
    m_isFloating = nav && nav->state().isVoiceFloatingWindow;
    if (nav) {
        connect(nav, &MainWindowNav::stateChanged, this, [this](const NavFrameState &state) {
            if (state.isVoiceFloatingWindow != m_isFloating) {
                m_isFloating = state.isVoiceFloatingWindow;
                switchTo(m_isFloating);
            }
        });
    }
}

void MainWindowControl::switchTo(bool floating)
{
    auto &service = AppWindowService::instance();
    service.setAlwaysOnTop(floating);
    service.setSkipTaskbar(floating);
    service.setMaximizable(!floating);
    if (m_options.cleanImageCache) {
        m_options.cleanImageCache();
    } else {
        auto clean = MemoryService::instance().forceCleanImageCache(); // started, not awaited
    }
    if (floating) {
        auto form = service.setSizeToFloatingVoiceWindow(); // started, not awaited
        setCurrentIndex(1);
    } else {
        service.setSizeToMainWindowSize(false);
        setCurrentIndex(0);
    }
    if (m_options.changeWindow) {
        m_options.changeWindow(floating);
    }
}

} // namespace zeph
