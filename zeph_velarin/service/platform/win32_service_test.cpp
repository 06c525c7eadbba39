#include "service/platform/win32_service.h"

#include "platform/single_instance.h"
#include "support/async_test.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace zeph;
using namespace std::chrono_literals;
using test_support::runTask;
using test_support::waitFor;

namespace {

class FakeWindows final : public platform::TopLevelWindows {
public:
    QList<platform::TopLevelWindow> list() override
    {
        return {{1, "Song - Music", 11, false, false, QString("/opt/m/QQMusic")},
                {2, "Match - Game", 12, false, false, QString("/opt/g/game")},
                {3, "Notes", 13, true, false, QString("/opt/n/notes")}};
    }
};

class Win32ServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Win32Service::instance().setUpForTest(m_dir.filePath("config/wendro"), m_dir.filePath("run"), std::make_unique<FakeWindows>());
    }
    void TearDown() override
    {
        Win32Service::instance().setExitForTest({});
        Win32Service::instance().setWhiteList({});
        Win32Service::instance().resetForTest();
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Win32ServiceTest, ASecondStartRaisesTheFirstAndEndsWithCodeZero)
{
    platform::SingleInstance running("ZEPH_VELARIM_RUNNER_WIN32_WINDOW", m_dir.filePath("run"));
    ASSERT_TRUE(running.claim());
    QSignalSpy raised(&running, &platform::SingleInstance::raiseRequested);
    std::optional<int> exitCode;
    Win32Service::instance().setExitForTest([&](int code) { exitCode = code; });
    runTask(Win32Service::instance().ensureSingleInstanced());
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(waitFor([&] { return raised.size() == 1; }));
}

TEST_F(Win32ServiceTest, TheOnlyInstanceGoesOnAndIsRaisedByLaterStarts)
{
    std::optional<int> exitCode;
    Win32Service::instance().setExitForTest([&](int code) { exitCode = code; });
    QSignalSpy raised(&Win32Service::instance(), &Win32Service::raiseRequested);
    runTask(Win32Service::instance().ensureSingleInstanced());
    EXPECT_FALSE(exitCode);
    platform::SingleInstance second("ZEPH_VELARIM_RUNNER_WIN32_WINDOW", m_dir.filePath("run"));
    EXPECT_TRUE(test_support::runTask(second.requestRaise(2s)));
    EXPECT_TRUE(waitFor([&] { return raised.size() == 1; }));
}

TEST_F(Win32ServiceTest, TheSignInRecordIsKeptDeletedAndNeverOverwrittenByEmptyText)
{
    Win32Service &service = Win32Service::instance();
    EXPECT_EQ(service.fetchLoginInfo(), "");
    service.persistLoginInfo("{\"uid\":\"1\"}");
    service.persistLoginInfo("");
    EXPECT_EQ(service.fetchLoginInfo(), "{\"uid\":\"1\"}");
    service.deleteLoginInfo();
    EXPECT_EQ(service.fetchLoginInfo(), "");
    EXPECT_TRUE(QDir(m_dir.filePath("config/wendro")).entryList({"login*"}, QDir::Files).isEmpty());
}

TEST_F(Win32ServiceTest, ProgramsFollowTheWhiteListAndThePlayersAndGoOutOnTheStream)
{
    Win32Service &service = Win32Service::instance();
    QSignalSpy stream(&service, &Win32Service::processStream);
    EXPECT_EQ(service.getNowProcessTitleAndExe(),
              (QList<platform::ProcessItem>{{"QQMusic", "Music", false}, {"notes", "Notes", true}}))
        << "an invisible player is in; an invisible unknown program is not";
    service.setWhiteList([](const QString &title, const QString &) { return title == "game"; });
    EXPECT_EQ(service.getNowProcessTitleAndExe().size(), 2) << "the title is looked up as given";
    service.setWhiteList([](const QString &, const QString &fileName) { return fileName == "game"; });
    EXPECT_EQ(service.getNowProcessTitleAndExe().size(), 3);
    EXPECT_EQ(stream.size(), 3);
    EXPECT_EQ(service.getPidFromWindowId(2), 12);
    EXPECT_EQ(service.getAllWindow(), 1);
}

TEST_F(Win32ServiceTest, CloseFilePickerClosesThisProcesssVisibleTitledWindows)
{
    auto *dialog = new QWidget;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle("Open File");
    dialog->show();
    QPointer<QWidget> watched(dialog);
    QWidget untitled;
    untitled.show();
    Win32Service::instance().closeFilePicker();
    EXPECT_TRUE(waitFor([&] { return watched.isNull(); }));
    EXPECT_TRUE(untitled.isVisible());
}
