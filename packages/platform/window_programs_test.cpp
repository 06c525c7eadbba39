#include "platform/running_programs.h"
#include "platform/top_level_windows.h"

#include "support/async_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

class FakeWindows final : public TopLevelWindows {
public:
    explicit FakeWindows(QList<TopLevelWindow> windows) : m_windows(std::move(windows)) {}
    QList<TopLevelWindow> list() override { return m_windows; }

private:
    QList<TopLevelWindow> m_windows;
};

TopLevelWindow window(QString text, std::optional<QString> exe, bool visible = true, bool hasParent = false)
{
    static quint64 next = 100;
    return TopLevelWindow{next++, std::move(text), 4000, visible, hasParent, std::move(exe)};
}

QList<ProcessItem> listed(QList<TopLevelWindow> windows, WindowPrograms::WhiteList whiteList = {})
{
    WindowPrograms programs(std::make_unique<FakeWindows>(std::move(windows)));
    programs.setWhiteList(std::move(whiteList));
    return programs.getNowProcessTitleAndExe();
}

} // namespace

TEST(WindowPrograms, RulesOverTheWindowList)
{
    const struct {
        const char *name;
        QList<TopLevelWindow> windows;
        QList<ProcessItem> expected;
    } cases[] = {
        {"one program per title",
         {window("A - Player", "/opt/player/player"), window("B - Player", "/opt/player/player")},
         {{"player", "Player", true}}},
        {"untitled windows skipped", {window("", "/opt/a/a")}, {}},
        {"parented windows skipped",
         {window("Open File - Editor", "/opt/ed/editor", true, true), window("Doc - Editor", "/opt/ed/editor")},
         {{"editor", "Editor", true}}},
        {"an unreadable process is kept with empty names", {window("Secret", std::nullopt)}, {{"", "Secret", true}}},
        {"system programs skipped in any letter case",
         {window("Panel", "/usr/lib/panel/panel"), window("Tray", "/USR/LIBEXEC/tray"), window("Net", "/Usr/SBin/net")},
         {}},
        {"a system program does not take the title", {window("Files", "/usr/lib/x/files"), window("Files", "/opt/f/files")},
         {{"files", "Files", true}}},
        {"a folder merely starting like a system one is not", {window("Lib", "/usr/library/app")}, {{"app", "Lib", true}}},
        {"an invisible music player is in, its other-case twin out",
         {window("Song - Cloud", "/opt/c/cloudmusic", false), window("Song - Cloud2", "/opt/c/CloudMusic", false)},
         {{"cloudmusic", "Cloud", false}}},
        {"other invisible programs are out", {window("Hidden", "/opt/h/hidden", false)}, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(listed(c.windows), c.expected) << c.name;
    }
}

TEST(WindowPrograms, WhiteListedInvisibleWindowsAreInAndTheStreamCarriesFullPaths)
{
    WindowPrograms programs(std::make_unique<FakeWindows>(QList<TopLevelWindow>{
        window("Game", "/opt/g/game.bin", false), window("Tool", "/opt/t/tool", false), window("Web - Browser", "/opt/b/browser"),
        window("Locked", std::nullopt, false)}));
    QStringList asked;
    programs.setWhiteList([&](const QString &title, const QString &fileName) {
        asked.append(title + "|" + fileName);
        return fileName == "game.bin";
    });
    QSignalSpy stream(&programs, &WindowPrograms::processesListed);
    const QList<ProcessItem> result = programs.getNowProcessTitleAndExe();
    EXPECT_EQ(result, (QList<ProcessItem>{{"game.bin", "Game", false}, {"browser", "Browser", true}}));
    EXPECT_EQ(asked, (QStringList{"Game|game.bin", "Tool|tool", "Browser|browser", "Locked|"}));
    ASSERT_EQ(stream.size(), 1);
    EXPECT_EQ(stream[0][0].value<QList<ProcessItem>>(),
              (QList<ProcessItem>{{"/opt/g/game.bin", "Game", false}, {"/opt/b/browser", "Browser", true}}));
    EXPECT_EQ(stream[0][1].value<QList<ProcessItem>>(),
              (QList<ProcessItem>{{"/opt/g/game.bin", "Game", true}, {"/opt/t/tool", "Tool", true},
                                  {"/opt/b/browser", "Browser", true}, {"", "Locked", true}}));
}

TEST(WindowPrograms, PidOfAWindowAndTheTitledVisibleWindows)
{
    TopLevelWindow shown = window("Shown", "/opt/s/s");
    shown.pid = 77;
    WindowPrograms programs(std::make_unique<FakeWindows>(QList<TopLevelWindow>{shown, window("", "/opt/u/u"), window("Off", "/opt/o/o", false)}));
    EXPECT_EQ(programs.getPidFromWindowId(shown.id), 77);
    EXPECT_EQ(programs.getPidFromWindowId(1), 0);
    EXPECT_EQ(programs.titledVisibleWindows(), QList<TopLevelWindow>{shown});
}

TEST(X11TopLevelWindows, ExecutablesComeFromTheProcLinksAndUnreadableOnesAreNone)
{
    QTemporaryDir proc;
    QDir(proc.path()).mkpath("12");
    ASSERT_EQ(::symlink("/opt/game/game", QFile::encodeName(proc.filePath("12/exe")).constData()), 0);
    EXPECT_EQ(X11TopLevelWindows::executableOf(proc.path(), 12), QString("/opt/game/game"));
    EXPECT_EQ(X11TopLevelWindows::executableOf(proc.path(), 13), std::nullopt);
    EXPECT_EQ(X11TopLevelWindows::executableOf(proc.path(), 0), std::nullopt);
    EXPECT_EQ(X11TopLevelWindows::executableOf("/proc", QCoreApplication::applicationPid()),
              QCoreApplication::applicationFilePath());
    EXPECT_TRUE(X11TopLevelWindows("/proc", ":99999").list().isEmpty()) << "no such display";
}

TEST(X11TopLevelWindows, ListsAWindowOfAnXvfbSessionWithTitleAndPid)
{
    if (!QFile::exists(WENDRO_XVFB)) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    int number = 200 + int(QCoreApplication::applicationPid() % 700);
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
        ++number;
    }
    const QString name = QStringLiteral(":%1").arg(number);
    QProcess server;
    server.start(WENDRO_XVFB, {name, "-nolisten", "tcp", "-screen", "0", "320x240x24"});
    ASSERT_TRUE(server.waitForStarted(5000));
    Display *display = nullptr;
    ASSERT_TRUE(test_support::waitFor([&] {
        display = XOpenDisplay(name.toLatin1().constData());
        return display != nullptr;
    }, 10s)) << "Xvfb did not come up";

    const Window root = DefaultRootWindow(display);
    const Window made = XCreateSimpleWindow(display, root, 0, 0, 50, 40, 0, 0, 0);
    const QByteArray title = "Level 3 - Test Game ✓";
    XChangeProperty(display, made, XInternAtom(display, "_NET_WM_NAME", False), XInternAtom(display, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(title.constData()), int(title.size()));
    const long pid = long(::getpid());
    XChangeProperty(display, made, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&pid), 1);
    const Window dialog = XCreateSimpleWindow(display, root, 0, 0, 20, 20, 0, 0, 0);
    XSetTransientForHint(display, dialog, made);
    XMapWindow(display, made);
    XSync(display, False);

    const QList<TopLevelWindow> windows = X11TopLevelWindows("/proc", name).list();
    XCloseDisplay(display);
    server.terminate();
    server.waitForFinished(5000);

    auto found = std::find_if(windows.cbegin(), windows.cend(), [&](const TopLevelWindow &w) { return w.id == made; });
    ASSERT_NE(found, windows.cend());
    EXPECT_EQ(found->text, QString::fromUtf8(title));
    EXPECT_EQ(found->pid, qint64(pid));
    EXPECT_TRUE(found->visible);
    EXPECT_FALSE(found->hasParent);
    EXPECT_EQ(found->executable, QCoreApplication::applicationFilePath());
    auto child = std::find_if(windows.cbegin(), windows.cend(), [&](const TopLevelWindow &w) { return w.id == dialog; });
    ASSERT_NE(child, windows.cend());
    EXPECT_TRUE(child->hasParent);
    EXPECT_FALSE(child->visible);
}
