#include "logic/bloc/screen_share/screen_share_sharing_flag.h"
#include "logic/bloc/screen_share/screen_share_test_support.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "ui/pages/chat/send_bar/addons/send_bar_enabled_button.h"
#include "ui/pages/chat/send_bar/addons/send_bar_overlay_item.h"
#include "uikit/buttons/button.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/screen_share/agora_buffer_image.h"
#include "ui/pages/area/screen_share/claim_screen_share_main.h"
#include "ui/pages/area/screen_share/radio_dot.h"
#include "ui/pages/area/screen_share/screen_share_buttons.h"
#include "ui/pages/area/screen_share/screen_share_card_events.h"
#include "ui/pages/area/screen_share/screen_share_dialog.h"
#include "ui/pages/area/screen_share/screen_share_formate.h"
#include "ui/pages/area/screen_share/screen_share_grid_view.h"
#include "ui/pages/area/screen_share/screen_share_icon_listener.h"
#include "ui/pages/area/screen_share/screen_share_screen_check.h"
#include "ui/pages/area/screen_share/screen_share_select.h"
#include "ui/pages/area/screen_share/screen_share_select_item.h"
#include "ui/pages/area/screen_share/screen_share_source_cell.h"
#include "ui/pages/area/screen_share/screen_share_source_tab.h"
#include "ui/pages/area/screen_share/screen_share_source_title.h"
#include "ui/pages/area/screen_share/screen_share_sources.h"
#include "ui/pages/area/screen_share/screen_share_thumbnails.h"
#include "ui/pages/area/screen_share/screen_share_title.h"
#include "ui/pages/area/screen_share/screen_share_title_invite.h"
#include "ui/pages/area/screen_share/screen_share_vip_info.h"
#include "ui/pages/area/screen_share/screen_share_vip_button.h"
#include "ui/pages/area/voice_channel_detail/voice_card_parts.h"
#include "etc/toast/recorded_toasts.h"
#include "uikit/boxed_rows/boxed_icon.h"

#include <QTest>

namespace {

using namespace screen_share_test;
using zeph::ShareScreenActionMixin;

// The real picker and trial dialog over a shown window, driven with QTest clicks.
class ScreenShareViewsTest : public ScreenShareFixture {
protected:
    void SetUp() override
    {
        ScreenShareFixture::SetUp();
        m_window.resize(900, 760);
        m_window.show();
        m_anchor = new QWidget(&m_window);
        m_anchor->show();
    }
    void TearDown() override
    {
        for (auto *route : m_window.findChildren<ui::DialogRoute *>()) {
            route->pop();
        }
        (void)test_support::flushPosted();
        ScreenShareFixture::TearDown();
    }

    [[nodiscard]] ShareScreenActionMixin::Holders holders()
    {
        ShareScreenActionMixin::Holders h;
        h.share = m_bloc.get();
        h.openInvitation = [this] { ++m_invitations; };
        h.openPurchase = [this] { ++m_purchases; };
        return h;
    }
    [[nodiscard]] ui::DialogRoute *openRoute() const
    {
        for (auto *route : m_window.findChildren<ui::DialogRoute *>()) {
            if (route->isOpen()) {
                return route;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] T *shown() const
    {
        ui::DialogRoute *route = openRoute();
        return route ? route->findChild<T *>() : nullptr;
    }
    // Opens the picker in a voice channel, with its lists and sources loaded.
    zeph::ScreenShareDialog *openPicker()
    {
        init();
        join();
        auto opening = ShareScreenActionMixin::showScreenShareDialog(holders(), m_anchor); // started, not awaited
        EXPECT_TRUE(test_support::waitFor([this] {
            auto *dialog = shown<zeph::ScreenShareDialog>();
            return dialog && dialog->sources()->grid() != nullptr && !dialog->formats()->dimensions()->items().isEmpty()
                && !m_bloc->isBusy();
        }));
        return shown<zeph::ScreenShareDialog>();
    }
    static void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    static zeph::ScreenShareSelectItem *option(zeph::ScreenShareSelect *select, const QString &name)
    {
        for (auto *item : select->items()) {
            if (item->param().paramName == name) {
                return item;
            }
        }
        return nullptr;
    }

    QWidget m_window;
    QWidget *m_anchor = nullptr;
    int m_invitations = 0;
    int m_purchases = 0;
};

TEST_F(ScreenShareViewsTest, PickerHeightFollowsTheRoomAvailable)
{
    EXPECT_EQ(zeph::ScreenShareDialog::heightFor(673), 525);
    EXPECT_EQ(zeph::ScreenShareDialog::heightFor(674), 634);
}

TEST_F(ScreenShareViewsTest, StartIsOffUntilTheListsLoadAndAnInactiveOptionIgnoresTaps)
{
    // Before any list: the empty resolution is not permitted.
    zeph::ScreenShareButtons early(*m_bloc, {}, {});
    EXPECT_FALSE(early.startEnabled());

    zeph::ScreenShareDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->buttons()->startEnabled());
    EXPECT_EQ(dialog->vipInfo()->button()->text(), QStringLiteral("升级PRO版"));
    zeph::ScreenShareSelect *dimensions = dialog->formats()->dimensions();
    EXPECT_EQ(dimensions->selectedName(), QStringLiteral("720p"));
    EXPECT_EQ(option(dimensions, QStringLiteral("1080p"))->label(), QStringLiteral("1080P"));

    const zeph::ScreenShareParam before = state().currentDimensionParam;
    click(option(dimensions, QStringLiteral("1080p"))); // not in the free plan
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(state().currentDimensionParam, before);
    EXPECT_EQ(dimensions->selectedName(), QStringLiteral("720p"));

    click(option(dimensions, QStringLiteral("480p")));
    ASSERT_TRUE(settle());
    EXPECT_EQ(state().currentDimensionParam.paramName, QStringLiteral("480p"));
    EXPECT_TRUE(option(dimensions, QStringLiteral("480p"))->isSelected());
    click(option(dialog->formats()->frameRate(), QStringLiteral("15")));
    ASSERT_TRUE(settle());
    EXPECT_EQ(state().currentFrameRateParam.paramName, QStringLiteral("15"));

    // A resolution the plan does not permit, however it got there, keeps start off.
    zeph::ScreenShareParam off = state().currentDimensionParam;
    off.active = false;
    add(zeph::ScreenShareCurrentSelectedUpdate{false, off});
    ASSERT_TRUE(settle());
    EXPECT_FALSE(dialog->buttons()->startEnabled());
}

TEST_F(ScreenShareViewsTest, TabsChooseTheirFirstSourceAndKeepTheSoundOption)
{
    zeph::ScreenShareDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->sources()->grid()->ids(), (QList<qint64>{kWindow, kSecondWindow}));
    EXPECT_TRUE(dialog->sources()->grid()->cells().at(0)->isChosen());
    click(dialog->sources()->grid()->cells().at(1));
    ASSERT_TRUE(settle());
    EXPECT_EQ(state().currentScreenShareSourceId, kSecondWindow);
    EXPECT_TRUE(dialog->sources()->grid()->cells().at(1)->isChosen());

    click(dialog->sources()->title()->screensTab());
    ASSERT_TRUE(test_support::waitFor([&] { return dialog->sources()->screenCheck() != nullptr; }));
    EXPECT_EQ(state().currentScreenShareSourceId, kDisplay);
    EXPECT_EQ(dialog->sources()->grid()->ids(), (QList<qint64>{kDisplay}));
    click(dialog->sources()->screenCheck()->dot());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(state().needShareAllAudioInScreenMode);
    click(dialog->sources()->screenCheck()->label()); // the label turns it over too
    ASSERT_TRUE(settle());
    EXPECT_FALSE(state().needShareAllAudioInScreenMode);
    click(dialog->sources()->screenCheck()->dot());
    ASSERT_TRUE(settle());

    click(dialog->sources()->title()->windowsTab());
    ASSERT_TRUE(test_support::waitFor([&] { return dialog->sources()->screenCheck() == nullptr && dialog->sources()->grid() != nullptr; }));
    EXPECT_TRUE(state().needShareAllAudioInScreenMode);
    click(dialog->sources()->title()->screensTab());
    ASSERT_TRUE(test_support::waitFor([&] { return dialog->sources()->screenCheck() != nullptr; }));
    EXPECT_TRUE(dialog->sources()->screenCheck()->dot()->value());
}

TEST_F(ScreenShareViewsTest, StartSharingClosesThePickerAndARefusedStartKeepsIt)
{
    zeph::ScreenShareDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    QPointer<ui::DialogRoute> route = openRoute();

    post(QStringLiteral("/__fake/screenShare/refuse"), json_qt::Json{{"route", "stateSave"}, {"mode", "fail"}});
    click(dialog->buttons()->start());
    ASSERT_TRUE(test_support::waitFor([&] { return !m_shownToasts.isEmpty() && !m_bloc->isBusy(); }));
    EXPECT_TRUE(route && route->isOpen());
    EXPECT_EQ(state().currentScreenShareSourceId, kWindow);

    post(QStringLiteral("/__fake/screenShare/refuse"), json_qt::Json{{"route", "stateSave"}, {"mode", "ok"}});
    click(dialog->buttons()->start());
    ASSERT_TRUE(test_support::waitFor([&] { return !route || !route->isOpen(); }));
    EXPECT_TRUE(state().broadcasterResult);
    // The engine reports the capture running a moment later.
    EXPECT_TRUE(test_support::waitFor([&] { return m_bloc->isScreenSharing(); }));
}

TEST_F(ScreenShareViewsTest, TheCloseCounterClosesThePickerAndTheTrialDialog)
{
    zeph::ScreenShareDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    QPointer<ui::DialogRoute> picker = openRoute();
    add(zeph::ScreenShareOnClose{});
    ASSERT_TRUE(test_support::waitFor([&] { return !picker || !picker->isOpen(); }));

    // Escape closes what the picker opened, too.
    auto again = ShareScreenActionMixin::showScreenShareDialog(holders(), m_anchor); // started, not awaited
    ASSERT_TRUE(test_support::waitFor([&] { return shown<zeph::ScreenShareDialog>() != nullptr; }));
    QPointer<ui::DialogRoute> escaped = openRoute();
    QTest::keyClick(escaped.data(), Qt::Key_Escape);
    ASSERT_TRUE(test_support::waitFor([&] { return !escaped || !escaped->isOpen(); }));

    auto claim = ShareScreenActionMixin::showClaimScreenShareProDialog(holders(), m_anchor); // started, not awaited
    ASSERT_TRUE(test_support::waitFor([&] { return shown<zeph::ClaimScreenShareMain>() != nullptr; }));
    QPointer<ui::DialogRoute> trial = openRoute();
    // Leaving the voice channel closes it, and no picker follows.
    emit zeph::ChannelDataProvider::instance().onExitVoiceChannelStream(zeph::Channel{}, QStringLiteral("leave"));
    ASSERT_TRUE(test_support::waitFor([&] { return !trial || !trial->isOpen(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(openRoute(), nullptr);
}

TEST_F(ScreenShareViewsTest, UpgradeClosesThePickerThenAsksForThePurchase)
{
    zeph::ScreenShareDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    QPointer<ui::DialogRoute> picker = openRoute();
    click(dialog->vipInfo()->button());
    ASSERT_TRUE(test_support::waitFor([&] { return !picker || !picker->isOpen(); }));
    EXPECT_EQ(m_purchases, 1);
}

TEST_F(ScreenShareViewsTest, TheListenerOpensTheTrialThenThePickerAndItsInvitationLinkOpensTheRewards)
{
    init();
    join();
    auto *listener = zeph::ScreenShareIconListener::ownCardShareButton(holders(), m_anchor);
    listener->show();
    // A state change without a new request opens nothing.
    add(zeph::ScreenShareFeedbackHiddenState{true});
    ASSERT_TRUE(settle());
    EXPECT_EQ(openRoute(), nullptr);

    click(listener->child());
    ASSERT_TRUE(test_support::waitFor([&] { return shown<zeph::ClaimScreenShareMain>() != nullptr; }));
    EXPECT_EQ(shown<zeph::ClaimScreenShareMain>()->daysLine(), QStringLiteral("恭喜你获得了7天屏幕共享Pro版使用时长"));
    click(shown<zeph::ClaimScreenShareMain>()->useButton());
    ASSERT_TRUE(test_support::waitFor([&] { return shown<zeph::ScreenShareDialog>() != nullptr && !m_bloc->isBusy(); }));
    // The trial made the user Pro.
    ASSERT_TRUE(test_support::waitFor([&] { return shown<zeph::ScreenShareDialog>()->vipInfo()->shownPro(); }));
    click(shown<zeph::ScreenShareDialog>()->title()->invite());
    ASSERT_TRUE(test_support::waitFor([&] { return m_invitations == 1; }));

    // Claimed: the next press opens the picker directly.
    click(listener->child());
    ASSERT_TRUE(test_support::waitFor([&] { return shown<zeph::ScreenShareDialog>() != nullptr; }));
    EXPECT_EQ(shown<zeph::ClaimScreenShareMain>(), nullptr);
    click(shown<zeph::ScreenShareDialog>()->buttons()->cancel());
    ASSERT_TRUE(test_support::waitFor([&] { return openRoute() == nullptr; }));
    EXPECT_EQ(m_invitations, 1);
}

TEST_F(ScreenShareViewsTest, TheVoiceCardsOwnShareButtonsGoThroughTheHolder)
{
    init();
    join();
    zeph::ScreenShareCardEvents events([this] { return holders(); }, [] { return QStringLiteral("10002"); });
    user_widgets_test::FakeViewSources sources;
    auto context = std::make_shared<zeph::VoiceBandContext>(sources.users, sources.images);
    context->myUid = [] { return QStringLiteral("10001"); };
    context->share = &events;
    auto *layer = new zeph::VoiceChannelCardShareLayer(context, false, QStringLiteral("10001"), &m_window);
    layer->resize(320, 180);
    layer->show();
    EXPECT_FALSE(events.isScreenSharing());
    EXPECT_EQ(events.watchedUid(), QStringLiteral("10002"));

    // The first press gives the trial; the next opens the picker.
    const int requests = state().dialogOperationOpenTimes;
    click(layer->startButton());
    ASSERT_TRUE(test_support::waitFor([&] { return shown<zeph::ClaimScreenShareMain>() != nullptr; }));
    EXPECT_EQ(state().dialogOperationOpenTimes, requests + 1);
    ASSERT_NE(events.lastListener(), nullptr);
    EXPECT_EQ(events.lastListener()->requestsSeen(), 1);
    openRoute()->pop();
    ASSERT_TRUE(test_support::waitFor([&] { return openRoute() == nullptr && !m_bloc->isPressBusy(); }));
    click(layer->startButton());
    ASSERT_TRUE(test_support::waitFor([&] { return shown<zeph::ScreenShareDialog>() != nullptr && !m_bloc->isBusy(); }));
    EXPECT_EQ(events.lastListener()->requestsSeen(), 1);
    openRoute()->pop();
    ASSERT_TRUE(test_support::waitFor([&] { return openRoute() == nullptr && !m_bloc->isPressBusy(); }));

    // A press from another button (the viewer's) is that button's: the card's listeners stay shut.
    add(zeph::ScreenShareButtonPressed{});
    ASSERT_TRUE(test_support::waitFor([&] { return state().dialogOperationOpenTimes == requests + 3 && !m_bloc->isPressBusy(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(openRoute(), nullptr);

    // Sharing, full screen and the stop icon read and drive the holder.
    listSources();
    add(zeph::ScreenShareSourceIndexChange{false});
    add(zeph::ScreenShareBroadcasterBegin{});
    ASSERT_TRUE(test_support::waitFor([&] { return events.isScreenSharing(); }));
    add(zeph::ScreenShareFullScreenEnter{true});
    ASSERT_TRUE(test_support::waitFor([&] { return events.isFullScreen(); }));
    events.leaveFullScreen();
    ASSERT_TRUE(test_support::waitFor([&] { return !events.isFullScreen(); }));
    layer->setSharing(true);
    ASSERT_FALSE(layer->stopIcon()->isHidden());
    click(layer->stopIcon());
    ASSERT_TRUE(test_support::waitFor([&] { return !events.isScreenSharing(); }));
}

TEST_F(ScreenShareViewsTest, TheVoiceCardsStartButtonWithoutAHolderSaysSo)
{
    zeph::RecordedToasts toasts;
    zeph::ScreenShareCardEvents events([] { return ShareScreenActionMixin::Holders{}; }, {});
    events.startRequested(m_anchor);
    EXPECT_EQ(toasts.shown, QStringList{QStringLiteral("屏幕共享暂不可用")});
    EXPECT_EQ(events.lastListener(), nullptr);
    EXPECT_FALSE(events.isScreenSharing());
    EXPECT_FALSE(events.isFullScreen());
    EXPECT_EQ(events.watchedUid(), QString());
    events.stopRequested();
    events.leaveFullScreen();
    EXPECT_EQ(openRoute(), nullptr);
}

TEST_F(ScreenShareViewsTest, ThumbnailsDecodeOncePerSourceAndListingAndAMissingSourceKeepsTheCircle)
{
    zeph::ScreenShareDialog *dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    const auto thumbnails = dialog->sources()->thumbnails();
    ASSERT_TRUE(test_support::waitFor([&] { return dialog->sources()->grid()->cells().at(0)->image()->hasImage(); }));
    const int decodes = thumbnails->decodes();
    EXPECT_EQ(decodes, 2);
    for (int i = 0; i < 5; ++i) {
        add(zeph::ScreenShareFeedbackHiddenState{i % 2 == 0});
    }
    click(dialog->sources()->grid()->cells().at(1));
    ASSERT_TRUE(settle());
    EXPECT_EQ(thumbnails->decodes(), decodes);

    zeph::AgoraBufferImage missing(*m_bloc, 999, thumbnails);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(missing.hasImage());
    EXPECT_EQ(thumbnails->decodes(), decodes);
}

TEST_F(ScreenShareViewsTest, TheAccompanimentItemGreysWhileSharingAndFollowsTheShareState)
{
    zeph::ScreenShareSharingFlag flag(*m_bloc);
    zeph::SendBarAddonContext context;
    context.route = [] { return QStringLiteral("/area/detail/20001"); };
    context.screenShare = &flag;
    context.isScreenSharing = [&flag] { return flag.isScreenSharing(); };
    zeph::SendBarEnabledButton button(zeph::SendBarButtonType::file, context);
    const QList<QWidget *> items = button.actions();
    ASSERT_FALSE(items.isEmpty());
    auto *accompaniment = static_cast<zeph::SendBarOverlayItem *>(items.last());
    EXPECT_FALSE(accompaniment->props().disabled);

    // The item already built follows the share starting and ending.
    init();
    join();
    listSources();
    add(zeph::ScreenShareBroadcasterBegin{});
    ASSERT_TRUE(test_support::waitFor([&] { return accompaniment->props().disabled; }));
    EXPECT_EQ(accompaniment->props().tooltip.value_or(QString()), zeph::SendBarEnabledButton::kScreenShareTooltip);
    add(zeph::ScreenShareBroadcasterStop{});
    ASSERT_TRUE(test_support::waitFor([&] { return !accompaniment->props().disabled; }));
    qDeleteAll(items);
}

} // namespace
