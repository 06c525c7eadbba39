#include "logic/bloc/local_accompaniment/local_accompaniment_bloc_holder.h"

#include "env_service/env_table.h"
#include "service/path/path_service_for_desktop.h"
#include "service/platform/win32_service.h"
#include "service/store/store_service.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

using json_qt::Json;
using platform::TopLevelWindow;

/// The session's windows as the test sets them.
class ListedWindows final : public platform::TopLevelWindows {
public:
    explicit ListedWindows(std::shared_ptr<QList<TopLevelWindow>> windows)
        : m_windows(std::move(windows))
    {
    }
    QList<TopLevelWindow> list() override { return *m_windows; }

private:
    std::shared_ptr<QList<TopLevelWindow>> m_windows;
};

TopLevelWindow window(quint64 id, const QString &text, const QString &path, bool visible = true)
{
    return {id, text, qint64(id) + 100, visible, false, path};
}

class LocalAccompanimentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env_service::EnvTable::instance().resetForTest({}, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
        PathServiceForDesktop::instance().resetForTest(m_dir.filePath("data"), m_dir.filePath("wendro"));
        PathServiceForDesktop::instance().ensureSync();
        StoreService::instance().resetForTest();
        *m_windows = {window(1, "Player - Song", "/opt/player/QQMusic"), window(2, "Editor", "/opt/edit/editor"),
                      window(3, "", "/opt/quiet/quiet")};
        Win32Service::instance().setUpForTest(m_dir.filePath("config/wendro"), m_dir.filePath("run"),
                                              std::make_unique<ListedWindows>(m_windows));
    }
    void TearDown() override
    {
        m_bloc.reset();
        Win32Service::instance().resetForTest();
        StoreService::instance().resetForTest();
        PathServiceForDesktop::instance().resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }

    /// The real program list and store; the engine's loopback calls are recorded.
    LocalAccompanimentBloc &start()
    {
        LocalAccompanimentBloc::Services services;
        services.startLoopback = [this](const QString &path) { m_engine.append("start " + path); };
        services.stopLoopback = [this] { m_engine.append("stop"); };
        services.setLoopbackVolume = [this](double volume, bool enabled) {
            m_engine.append(QStringLiteral("volume %1 %2").arg(volume).arg(enabled ? "on" : "off"));
        };
        m_bloc = std::make_unique<LocalAccompanimentBloc>(std::move(services));
        m_bloc->add(LocalAccompanimentInit{});
        return *m_bloc;
    }

    QString settingPath() const { return StoreService::instance().userStore().documentPath(LocalAccompanimentBloc::kCacheKey); }

    void writeRaw(const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(settingPath()).absolutePath());
        QFile file(settingPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readRaw() const
    {
        QFile file(settingPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    timing::ScopedTimeScale m_scale{0.01};
    QTemporaryDir m_dir;
    std::shared_ptr<QList<TopLevelWindow>> m_windows = std::make_shared<QList<TopLevelWindow>>();
    QStringList m_engine;
    std::unique_ptr<LocalAccompanimentBloc> m_bloc;
};

TEST_F(LocalAccompanimentTest, TheStoredSettingIsReadWithItsFallbacksAndNothingIsWrittenUntilTheUserActs)
{
    struct Case {
        const char *name;
        QByteArray file; ///< empty: no document
        double volume;
        bool enabled;
    };
    const Case cases[] = {
        {"first run", {}, 1.0, true},
        {"stored", R"({"volume": 0.25, "voiceEnabled": false})", 0.25, false},
        {"volume not a number, flag not a bool", R"({"volume": "loud", "voiceEnabled": 1})", 1.0, true},
        {"volume out of range", R"({"volume": 7.5, "voiceEnabled": true})", 1.0, true},
        {"not JSON", "volume=0.3", 1.0, true},
        {"not an object", "[0.3, false]", 1.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingPath());
        if (!c.file.isEmpty()) {
            writeRaw(c.file);
        }
        m_engine.clear();
        LocalAccompanimentBloc &bloc = start();
        EXPECT_DOUBLE_EQ(bloc.state().volume, c.volume);
        EXPECT_EQ(bloc.state().volumeEnabled, c.enabled);
        EXPECT_EQ(m_engine, QStringList{QStringLiteral("volume %1 %2").arg(c.volume).arg(c.enabled ? "on" : "off")});
        StoreService::instance().flushAll();
        EXPECT_EQ(readRaw(), c.file.isEmpty() ? QByteArray("<none>") : c.file);
    }
}

TEST_F(LocalAccompanimentTest, OnlyADragsEndOrAToggleIsStoredAndAMutedAccompanimentStaysMutedAfterARestart)
{
    LocalAccompanimentBloc &first = start();
    first.add(LocalAccompanimentSetSystemAudioLoopbackVolume{0.4, false, true}); // dragging
    StoreService::instance().flushAll();
    EXPECT_EQ(readRaw(), QByteArray("<none>"));
    first.add(LocalAccompanimentSetSystemAudioLoopbackVolume{0.6, true, true});  // the drag's end
    first.add(LocalAccompanimentSetSystemAudioLoopbackVolume{0.6, true, false}); // the toggle
    EXPECT_EQ(m_engine.last(), QStringLiteral("volume 0.6 off"));
    StoreService::instance().flushAll();
    EXPECT_EQ(json_qt::parse(readRaw()), (Json{{"volume", 0.6}, {"voiceEnabled", false}}));

    m_engine.clear();
    LocalAccompanimentBloc &second = start();
    EXPECT_DOUBLE_EQ(second.state().volume, 0.6);
    EXPECT_FALSE(second.state().volumeEnabled);
    EXPECT_EQ(m_engine, QStringList{QStringLiteral("volume 0.6 off")});
    EXPECT_FALSE(second.state().isPlay) << "nothing plays after a restart";
}

TEST_F(LocalAccompanimentTest, StartingPlaysAListedProgramOrTheWholeSystemAndIgnoresAProgramThatClosed)
{
    struct Case {
        const char *name;
        platform::ProcessItem item;
        bool plays;
    };
    const Case cases[] = {
        {"a listed program, by full path", {"/opt/player/QQMusic", "Song", true}, true},
        {"a listed program, by file name", {"QQMusic", "QQ音乐", true}, true},
        {"the whole system", {"", "全部音源", true}, true},
        {"a program that closed meanwhile", {"/opt/gone/gone", "Gone", true}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LocalAccompanimentBloc &bloc = start();
        m_engine.clear();
        bloc.add(LocalAccompanimentStartSystemAudioLoopback{c.item});
        EXPECT_EQ(bloc.state().isPlay, c.plays);
        EXPECT_EQ(m_engine, c.plays ? QStringList{"start " + c.item.exe} : QStringList{});
        EXPECT_EQ(bloc.state().exe, c.plays ? c.item.exe : QString());
        EXPECT_EQ(bloc.state().title, c.plays ? c.item.title : QString());
        // The start took the list again: the offered programs are in the state, untitled ones not.
        ASSERT_EQ(bloc.state().allExeAndTitle.size(), 2);
        EXPECT_EQ(bloc.state().allExeAndTitle[0].exe, QStringLiteral("/opt/player/QQMusic"));
        EXPECT_EQ(bloc.state().allExeAndTitle[1].exe, QStringLiteral("/opt/edit/editor"));
    }
}

TEST_F(LocalAccompanimentTest, ARefreshStopsAProgramWhoseWindowWentButNeverTheWholeSystem)
{
    LocalAccompanimentBloc &bloc = start();
    bloc.add(LocalAccompanimentStartSystemAudioLoopback{{"/opt/edit/editor", "Editor", true}});
    ASSERT_TRUE(bloc.state().isPlay);
    m_engine.clear();
    m_windows->removeAt(1);
    (void)Win32Service::instance().getNowProcessTitleAndExe();
    EXPECT_FALSE(bloc.state().isPlay);
    EXPECT_EQ(bloc.state().exe, QString());
    EXPECT_EQ(m_engine, QStringList{"stop"});

    bloc.add(LocalAccompanimentStartSystemAudioLoopback{{"", "全部音源", true}});
    m_windows->clear();
    (void)Win32Service::instance().getNowProcessTitleAndExe();
    EXPECT_TRUE(bloc.state().executedSystem());
    EXPECT_TRUE(bloc.state().exeAndTitle.isEmpty());
    EXPECT_EQ(m_engine, (QStringList{"stop", "start "}));
}

TEST_F(LocalAccompanimentTest, StartingAnotherSourceSendsNoStopAndTheTreesStopEndsEitherPlayingState)
{
    LocalAccompanimentBlocHolder holder(nullptr, [this] {
        LocalAccompanimentBloc::Services services;
        services.startLoopback = [this](const QString &path) { m_engine.append("start " + path); };
        services.stopLoopback = [this] { m_engine.append("stop"); };
        services.setLoopbackVolume = [](double, bool) {};
        return services;
    }());
    holder.start();
    LocalAccompanimentBloc &bloc = *localAccompanimentBlocOf(&holder);
    bloc.add(LocalAccompanimentStartSystemAudioLoopback{{"/opt/player/QQMusic", "Song", true}});
    bloc.add(LocalAccompanimentStartSystemAudioLoopback{{"", "全部音源", true}});
    EXPECT_EQ(m_engine, (QStringList{"start /opt/player/QQMusic", "start "}));
    holder.stopSystemAudioLoopback(); // a channel change, or the own share starting
    EXPECT_FALSE(bloc.state().isPlay);
    holder.stopSystemAudioLoopback(); // stops again though nothing plays
    EXPECT_EQ(m_engine.mid(2), (QStringList{"stop", "stop"}));
    holder.close();
    m_windows->clear();
    (void)Win32Service::instance().getNowProcessTitleAndExe(); // closed: the listing is no longer followed
    EXPECT_EQ(bloc.state().allExeAndTitle.size(), 2);
}

TEST(LocalAccompanimentState, DerivedValuesFollowTheFixedPlayersAndTheMatchModes)
{
    LocalAccompanimentState state;
    const QString qq = QStringLiteral("/opt/q/") + QLatin1String(LocalAccompanimentState::fixedPlayers()[1].fileName);
    state.exeAndTitle = {{qq, "Song", true}, {"/opt/e/editor", "Editor", true}, {"/opt/q/qqmusic", "Lower", true}};
    state.allExeAndTitle = state.exeAndTitle + QList<platform::ProcessItem>{{"/opt/h/hidden", "Hidden", false}};
    const QList<platform::ProcessItem> rest = state.excludeFixedItem();
    ASSERT_EQ(rest.size(), 2) << "the fixed players' names are compared case-sensitively";
    EXPECT_EQ(rest[0].exe, QStringLiteral("/opt/e/editor"));
    EXPECT_EQ(rest[1].exe, QStringLiteral("/opt/q/qqmusic"));
    EXPECT_EQ(state.exeIsDetected(QStringLiteral("editor"), false)->title, QStringLiteral("Editor"));
    EXPECT_FALSE(state.exeIsDetected(QStringLiteral("editor"), true));
    EXPECT_FALSE(state.exeIsDetected(QStringLiteral("/opt/h/hidden"), true));
    EXPECT_TRUE(state.exeIsDetected(QStringLiteral("/opt/h/hidden"), true, true));
    EXPECT_EQ(LocalAccompanimentState::fileNameOf(QStringLiteral("C:\\Program Files\\KuGou.exe")), QStringLiteral("KuGou.exe"));
    EXPECT_FALSE(state.executedSystem());
    state.isPlay = true;
    EXPECT_TRUE(state.executedSystem());
}

} // namespace
} // namespace zeph
