#include "service/platform/win32_service.h"

#include "logging/logger.h"
#include "platform/login_record_store.h"
#include "platform/secret_sealer.h"
#include "platform/single_instance.h"
#include "service/path/path_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const logging::Logger kWin32Log(QStringLiteral("service.win32"));
// The host window's class name, which names the instance on every platform.
const QString kInstanceName = QStringLiteral("ZEPH_VELARIM_RUNNER_WIN32_WINDOW");

void endProcess(int code)
{
    QCoreApplication::exit(code);
    // Nothing is open yet that needs closing; make sure the last lines are out.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace

Win32Service &Win32Service::instance()
{
    static Win32Service service;
    return service;
}

Win32Service::Win32Service()
    : m_exit(&endProcess)
{
}

Win32Service::~Win32Service() = default;

platform::SingleInstance &Win32Service::singleInstance()
{
    if (!m_instance) {
        const QString fallback = QDir(PathService().sandboxDirPath()).filePath(QStringLiteral("run"));
        const QString folder = m_runtimeFolder.isEmpty() ? platform::SingleInstance::runtimeFolder(fallback) : m_runtimeFolder;
        m_instance = std::make_unique<platform::SingleInstance>(kInstanceName, folder, this);
        connect(m_instance.get(), &platform::SingleInstance::raiseRequested, this, &Win32Service::raiseRequested);
    }
    return *m_instance;
}

platform::LoginRecordStore &Win32Service::records()
{
    if (!m_records) {
        m_records = std::make_unique<platform::LoginRecordStore>(m_configFolder);
    }
    return *m_records;
}

QString Win32Service::sealFolder() const
{
    return m_configFolder.isEmpty() ? platform::SecretSealer::defaultFolder() : m_configFolder;
}

platform::WindowPrograms &Win32Service::programs()
{
    if (!m_programs) {
        m_programs = platform::createRunningPrograms();
        m_programs->setWhiteList(m_whiteList);
        connect(m_programs.get(), &platform::WindowPrograms::processesListed, this, &Win32Service::processStream);
    }
    return *m_programs;
}

QCoro::Task<> Win32Service::ensureSingleInstanced()
{
    platform::SingleInstance &single = singleInstance();
    if (single.claim()) {
        kWin32Log.warning(QStringLiteral("findInstanced none FROM ") + single.socketPath());
        co_return;
    }
    auto raise = single.requestRaise(2s);
    const bool raised = co_await std::move(raise);
    kWin32Log.warning(QStringLiteral("ensureSingleInstanced match else bringWindowToTop(") + single.socketPath()
                 + (raised ? QStringLiteral(")") : QStringLiteral(") not delivered")));
    kWin32Log.warning(QStringLiteral("process exit(0)"));
    m_exit(0);
}

void Win32Service::claimInstanceWhenFree() { singleInstance().claimWhenFree(200ms); }

void Win32Service::persistLoginInfo(const QString &text) { records().persistLoginInfo(text); }

QString Win32Service::fetchLoginInfo() { return records().fetchLoginInfo(); }

void Win32Service::deleteLoginInfo() { records().deleteLoginInfo(); }

int Win32Service::getAllWindow()
{
    QStringList titles;
    for (const platform::TopLevelWindow &window : programs().titledVisibleWindows()) {
        titles.append(window.text);
    }
    kWin32Log.warning(QStringLiteral("getAllWindow") + titles.join(QLatin1Char(',')));
    return int(titles.size());
}

void Win32Service::closeFilePicker()
{
    (void)getAllWindow();
    // This process's own windows are Qt's; a queued close reaches each like a window-system
    // close request.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->title().isEmpty()) {
            QCoreApplication::postEvent(window, new QCloseEvent);
        }
    }
}

QList<platform::ProcessItem> Win32Service::getNowProcessTitleAndExe() { return programs().getNowProcessTitleAndExe(); }

qint64 Win32Service::getPidFromWindowId(quint64 windowId) { return programs().getPidFromWindowId(windowId); }

void Win32Service::setWhiteList(platform::WindowPrograms::WhiteList whiteList)
{
    m_whiteList = std::move(whiteList);
    if (m_programs) {
        m_programs->setWhiteList(m_whiteList);
    }
}

void Win32Service::setUpForTest(QString configFolder, QString runtimeFolder, std::unique_ptr<platform::TopLevelWindows> windows)
{
    resetForTest();
    m_configFolder = std::move(configFolder);
    m_runtimeFolder = std::move(runtimeFolder);
    if (windows) {
        m_programs = std::make_unique<platform::WindowPrograms>(std::move(windows));
        m_programs->setWhiteList(m_whiteList);
        connect(m_programs.get(), &platform::WindowPrograms::processesListed, this, &Win32Service::processStream);
    }
}

void Win32Service::setExitForTest(std::function<void(int)> exit) { m_exit = exit ? std::move(exit) : &endProcess; }

void Win32Service::resetForTest()
{
    m_instance.reset();
    m_records.reset();
    m_programs.reset();
    m_configFolder.clear();
    m_runtimeFolder.clear();
}

} // namespace zeph
