#include "ui/widgets/local_accompaniment/holder_accompaniment_menu.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_button.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_mixin.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_volume_bar.h"
#include "ui/widgets/local_accompaniment/music_item.h"
#include "ui/widgets/local_accompaniment/music_row.h"

#include "env_service/env_table.h"
#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"
#include "select/context_main_widget.h"
#include "select/context_menu_item_row.h"
#include "select/context_menu_mixin.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/buttons/button.h"
#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/volume_bar.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using platform::ProcessItem;

const QString kPlayer = QLatin1String(LocalAccompanimentState::fixedPlayers()[1].fileName); // QQ音乐's program
const QString kPlayerPath = QStringLiteral("/opt/q/") + kPlayer;

/// The holder with the program list the test sets and the engine's calls written down.
class LocalAccompanimentViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalAccompanimentBloc::Services s;
        s.listNow = [this] {
            QList<ProcessItem> names;
            for (const ProcessItem &p : m_running) {
                names.append({LocalAccompanimentState::fileNameOf(p.exe), p.title, true});
            }
            return names;
        };
        s.followListings = [](QObject *, LocalAccompanimentBloc::Listed) { return QMetaObject::Connection(); };
        s.startLoopback = [this](const QString &path) { m_engine << "start " + path; };
        s.stopLoopback = [this] { m_engine << QStringLiteral("stop"); };
        s.setLoopbackVolume = [this](double volume, bool enabled) { m_engine << QStringLiteral("volume %1 %2").arg(volume).arg(enabled); };
        s.readSetting = [] { return std::nullopt; };
        s.writeSetting = [this](const json_qt::Json &doc) { m_written << json_qt::dump(doc); };
        m_bloc = std::make_unique<LocalAccompanimentBloc>(std::move(s));
        m_window.resize(600, 500);
        m_window.show();
    }
    void TearDown() override
    {
        qDeleteAll(m_window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
        m_bloc->close();
        env_service::EnvTable::instance().resetForTest();
    }

    void seed(QList<ProcessItem> running, bool playing = false, QString exe = {}, QString title = {})
    {
        m_running = running;
        LocalAccompanimentState state = m_bloc->state();
        state.exeAndTitle = running;
        state.allExeAndTitle = running;
        state.isPlay = playing;
        state.exe = std::move(exe);
        state.title = std::move(title);
        m_bloc->seedForPreview(state);
    }

    QWidget m_window;
    std::unique_ptr<LocalAccompanimentBloc> m_bloc;
    QList<ProcessItem> m_running;
    QStringList m_engine;
    QStringList m_written;
};

TEST_F(LocalAccompanimentViewsTest, SourcesAreEnabledWhenTheirProgramRunsMarkedWhilePlayingAndTapsPlayAndClose)
{
    struct Case {
        const char *name;
        MusicItemProps props;
        QList<ProcessItem> running;
        bool playing;
        QString playingExe;
        QString playingTitle;
        bool enabled;
        QString radio;
        QStringList engineAfterTap;
    };
    const MusicItemProps fixed{.item = {kPlayer, QStringLiteral("QQ音乐"), true}, .byFullPath = false};
    const MusicItemProps more{.item = {QStringLiteral("/opt/e/editor"), QStringLiteral("Editor"), true}, .byFullPath = true, .width = 256};
    const MusicItemProps all{.item = {QString(), LocalAccompanimentMixin::kAll, true}, .byFullPath = true, .width = 256};
    const QString checked = QStringLiteral("assets/vectors/mixer/radio_checked.svg");
    const QString unchecked = QStringLiteral("assets/vectors/mixer/radio_unchecked.svg");
    const Case cases[] = {
        {"a fixed player not running", fixed, {}, false, {}, {}, false, {}, {}},
        {"a fixed player running", fixed, {{kPlayerPath, "Song", true}}, false, {}, {}, true, unchecked, {"start " + kPlayerPath}},
        {"a fixed player playing", fixed, {{kPlayerPath, "Song", true}}, true, kPlayerPath, QStringLiteral("QQ音乐"), true, checked,
         {"start " + kPlayerPath}},
        {"another program by full path", more, {{"/opt/e/editor", "Editor", true}}, false, {}, {}, true, unchecked,
         {"start /opt/e/editor"}},
        {"the whole system with nothing listed", all, {}, false, {}, {}, true, unchecked, {"start "}},
        {"the whole system playing", all, {}, true, {}, LocalAccompanimentMixin::kAll, true, checked, {"start "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seed(c.running, c.playing, c.playingExe, c.playingTitle);
        int closes = 0;
        MusicItemProps props = c.props;
        props.closeMenu = [&closes] { ++closes; };
        auto *item = new MusicItem(m_bloc.get(), props, &m_window);
        item->show();
        EXPECT_EQ(item->isEnabledSource(), c.enabled);
        EXPECT_EQ(item->row()->radioSource(), c.radio);
        EXPECT_EQ(item->tooltipText(), c.enabled ? QString() : MusicItem::kNotRunning);
        EXPECT_EQ(item->row()->width(), c.props.width);
        m_engine.clear();
        QTest::mouseClick(item->row(), Qt::LeftButton);
        EXPECT_EQ(m_engine, c.engineAfterTap);
        EXPECT_EQ(closes, c.enabled ? 1 : 0) << "a disabled source does nothing";
        delete item;
    }
}

TEST_F(LocalAccompanimentViewsTest, TheVolumeBarStoresOnlyTogglesAndDragEndsAndLabelsUpToTheSwitchesMaximum)
{
    QTemporaryDir dir;
    env_service::EnvMap switches;
    switches.set(QStringLiteral("ZEPH_DEV_LOCAL_ACCOMPANIMENT_VOLUME_MAX"), QStringLiteral("200"));
    env_service::EnvTable::instance().resetForTest(switches, dir.filePath("wendro"));
    env_service::EnvTable::instance().ensureSync();
    m_bloc->add(LocalAccompanimentSetSystemAudioLoopbackVolume{1.0, false, true});
    m_engine.clear();
    int closes = 0;
    auto *bar = new LocalAccompanimentVolumeBar(m_bloc.get(), [&closes] { ++closes; }, &m_window);
    bar->show();
    EXPECT_EQ(bar->slider()->label(), QStringLiteral("200")) << "the label follows the switch";
    EXPECT_EQ(bar->stopButton(), nullptr) << "nothing plays";
    QTest::mouseClick(bar->toggle()->button(), Qt::LeftButton);
    EXPECT_EQ(m_engine, QStringList{"volume 1 0"}) << "the engine gets the full scale, muted";
    EXPECT_EQ(m_written, QStringList{R"({"volume":1.0,"voiceEnabled":false})"});
    EXPECT_EQ(bar->toggle()->props().on, false);
    delete bar;

    seed({}, true, {}, LocalAccompanimentMixin::kAll);
    bar = new LocalAccompanimentVolumeBar(m_bloc.get(), [&closes] { ++closes; }, &m_window);
    bar->show();
    EXPECT_FALSE(bar->volumeEnabled()) << "the copy is taken when the menu opens";
    ASSERT_NE(bar->stopButton(), nullptr);
    m_engine.clear();
    QTest::mouseClick(bar->stopButton(), Qt::LeftButton);
    EXPECT_EQ(m_engine, QStringList{"stop"});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(m_bloc->state().isPlay);
}

TEST_F(LocalAccompanimentViewsTest, TheButtonIsLitWithTheTitleWhilePlayingAndGreyedWhileTheUserShares)
{
    bool sharing = false;
    auto *button = new LocalAccompanimentButton(m_bloc.get(), [&sharing] { return sharing; }, &m_window);
    button->show();
    struct Case {
        const char *name;
        bool playing;
        bool share;
        QString source;
        QString tooltip;
        bool lit;
        bool disabled;
    };
    const Case cases[] = {
        {"idle", false, false, "assets/vectors/area/music.svg", LocalAccompanimentButton::kIdleTip, false, false},
        {"playing", true, false, "assets/vectors/area/music_play.svg", "Song", true, false},
        {"sharing a screen", true, true, "assets/vectors/area/music.svg", LocalAccompanimentButton::kSharingTip, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sharing = c.share;
        seed({{kPlayerPath, "Song", true}}, c.playing, c.playing ? kPlayerPath : QString(), c.playing ? "Song" : QString());
        button->refresh();
        EXPECT_EQ(button->icon()->props().source, c.source);
        EXPECT_EQ(button->icon()->props().tooltip, c.tooltip);
        EXPECT_EQ(button->icon()->props().selected, c.lit);
        EXPECT_EQ(button->icon()->props().disabled, c.disabled);
        EXPECT_EQ(button->icon()->props().tooltipConstraints->width(), 164);
    }
    sharing = false;
    seed({{kPlayerPath, "Song", true}, {"/opt/e/editor", "Editor", true}});
    button->refresh();
    QTest::mouseClick(button->icon(), Qt::LeftButton);
    ASSERT_TRUE(button->menu().isOpen());
    EXPECT_EQ(button->menu().menu().options().maxHeight, m_window.height() - 40.0);
    button->menu().dismiss();
}

TEST_F(LocalAccompanimentViewsTest, TheMenuListsTheHeaderTheFixedPlayersTheOtherSourcesTheDividerAndTheVolume)
{
    seed({{kPlayerPath, "Song", true}, {"/opt/e/editor", "Editor", true}, {"/opt/v/viewer", "Viewer", true}});
    const auto entries = LocalAccompanimentMixin::entries(m_bloc.get(), [] {});
    QStringList names;
    for (const auto &entry : entries) {
        names << (entry.isDivider ? QStringLiteral("—") : entry.name);
    }
    EXPECT_EQ(names, (QStringList{LocalAccompanimentMixin::kTitle, "网易云音乐", "QQ音乐", "酷狗音乐", LocalAccompanimentMixin::kMore,
                                  "—", "伴奏音量"}));
    EXPECT_EQ(entries[0].height, 26);
    EXPECT_FALSE(entries[0].hoverable);
    QStringList more;
    for (const auto &child : entries[4].children) {
        more << child.name;
    }
    EXPECT_EQ(more, (QStringList{"Editor", "Viewer", LocalAccompanimentMixin::kAll})) << "the fixed players are not repeated";

    int refreshes = 0;
    auto *opener = new QWidget(&m_window);
    opener->show();
    LocalAccompanimentMixin mixin(opener, m_bloc.get(), [&refreshes] { ++refreshes; });
    mixin.showLocalAccompanimentContextMenu(m_window.mapToGlobal(QPoint(20, 20)));
    EXPECT_TRUE(mixin.isOpen());
    EXPECT_EQ(refreshes, 1) << "opening takes the program list again";
    mixin.dismiss();

    HolderAccompanimentMenu menu(m_bloc.get());
    QSignalSpy changed(&menu, &AccompanimentMenu::changed);
    menu.showAt(QPoint(10, 10)); // without a view it stays shut
    auto *view = new QWidget(&m_window);
    view->show();
    menu.setView(view);
    menu.showAt(m_window.mapToGlobal(QPoint(100, 100)));
    ASSERT_TRUE(menu.menu()->isOpen());
    EXPECT_FALSE(menu.menu()->menu().options().maxHeight) << "no height limit from the send bar";
    EXPECT_EQ(menu.menu()->menu().firstLevel()->rows().size(), 7);
    menu.dismiss();
    EXPECT_FALSE(menu.menu()->isOpen());
    m_bloc->add(LocalAccompanimentStartSystemAudioLoopback{{QString(), LocalAccompanimentMixin::kAll, true}});
    EXPECT_TRUE(menu.isPlay());
    m_bloc->add(LocalAccompanimentSetSystemAudioLoopbackVolume{0.3, false, true});
    EXPECT_EQ(changed.size(), 1) << "only the playing flag's changes are announced";
}

} // namespace
} // namespace zeph
