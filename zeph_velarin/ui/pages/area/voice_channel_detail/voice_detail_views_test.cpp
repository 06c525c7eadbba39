#include "ui/pages/area/voice_channel_detail/holder_voice_detail_source.h"

#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "select/context_menu_action.h"
#include "ui/pages/area/voice_channel_detail/music_robot_menu.h"
#include "ui/pages/area/voice_channel_detail/provider_interaction_sticker_sender.h"
#include "ui/pages/area/voice_channel_detail/speaker_reminder.h"
#include "ui/pages/area/voice_channel_detail/voice_card_parts.h"
#include "ui/pages/area/voice_channel_detail/voice_prompt_dialog.h"
#include "support/async_test.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/prompt_dialog.h"
#include "uikit/value_controls/radio_bar.h"
#include "data/data/voice/voice_channel_detail_provider.h"

#include <QWidget>
#include <QPixmapCache>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using zeph::VoiceChannelDetailBloc;
using zeph::VoiceChannelDetailState;

VoiceChannelDetailBloc::Services offline()
{
    VoiceChannelDetailBloc::Services s;
    s.followEngine = false;
    s.followCards = false;
    return s;
}

TEST(HolderVoiceDetailSource, BadgesFollowTheHolderAndSignalOnlyOnChange)
{
    VoiceChannelDetailBloc detail(offline());
    zeph::HolderVoiceDetailSource source(&detail, nullptr);
    QSignalSpy talk(&source, &zeph::VoiceDetailSource::talkChanged);
    QSignalSpy muted(&source, &zeph::VoiceDetailSource::mutedChanged);

    VoiceChannelDetailState s;
    s.channelId = QStringLiteral("c1");
    s.membersTalk = {QStringLiteral("10002")};
    detail.seedForPreview(s);
    EXPECT_EQ(talk.size(), 1);
    EXPECT_EQ(muted.size(), 1); // a new channel repaints both
    EXPECT_TRUE(source.isTalk(QStringLiteral("10002"), QStringLiteral("c1")));
    EXPECT_FALSE(source.isTalk(QStringLiteral("10002"), QStringLiteral("c2")));
    EXPECT_TRUE(source.microphoneEnabled());

    s.playedVideo = 3; // nothing the badges show
    detail.seedForPreview(s);
    EXPECT_EQ(talk.size(), 1);
    EXPECT_EQ(muted.size(), 1);

    s.membersMuted = {QStringLiteral("10003")};
    s.membersTalk.clear();
    detail.seedForPreview(s);
    EXPECT_EQ(talk.size(), 2);
    EXPECT_EQ(muted.size(), 2);
    EXPECT_TRUE(source.isMuted(QStringLiteral("10003"), QStringLiteral("c1")));
    EXPECT_FALSE(source.isTalk(QStringLiteral("10002"), QStringLiteral("c1")));
}

TEST(SpeakerReminderWrapper, LightsOnlyForItsMemberInTheFollowedChannelAndCoversItsParent)
{
    using zeph::SpeakerReminderWrapper;
    using zeph::SpeakerReminderWrapperType;
    VoiceChannelDetailBloc detail(offline());
    QWidget card;
    card.resize(120, 160);
    SpeakerReminderWrapper ring(&detail, QStringLiteral("10002"), SpeakerReminderWrapperType::defaultType, &card);
    SpeakerReminderWrapper round(&detail, QStringLiteral("10003"), SpeakerReminderWrapperType::voiceFloatingType, &card);
    EXPECT_EQ(ring.geometry(), card.rect());
    EXPECT_TRUE(ring.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(std::pair(ring.radius(), ring.border()), std::pair(10, 2));
    EXPECT_EQ(std::pair(round.radius(), round.border()), std::pair(42, 1));

    VoiceChannelDetailState s;
    s.channelId = QStringLiteral("c1");
    s.membersTalk = {QStringLiteral("10002")};
    detail.seedForPreview(s);
    EXPECT_TRUE(ring.isTalking());
    EXPECT_FALSE(round.isTalking());

    ring.setUid(QStringLiteral("10003")); // a reused card follows its new member at once
    EXPECT_FALSE(ring.isTalking());
    s.membersTalk = {QStringLiteral("10003")};
    detail.seedForPreview(s);
    EXPECT_TRUE(ring.isTalking());

    card.show(); // a hidden widget's resize reaches its filters only when shown
    card.resize(200, 90);
    EXPECT_EQ(ring.geometry(), card.rect());

    s.membersTalk.clear();
    detail.seedForPreview(s);
    EXPECT_FALSE(round.isTalking());
}

TEST(MusicRobotMenu, OffersPlayOrPauseOnlyForTheFollowedChannelsSong)
{
    VoiceChannelDetailBloc detail(offline());
    QWidget host;
    zeph::MusicRobotMenu menu(&host, &detail);
    EXPECT_TRUE(menu.entries(QStringLiteral("c1")).empty()); // no channel followed

    VoiceChannelDetailState s;
    s.channelId = QStringLiteral("c1");
    detail.seedForPreview(s);
    EXPECT_TRUE(menu.entries(QStringLiteral("c1")).empty()); // no song

    struct Case {
        bool playing;
        QString entry;
    };
    for (const Case &c : {Case{true, zeph::MusicRobotMenu::kPause}, Case{false, zeph::MusicRobotMenu::kPlay}}) {
        s.musicBotSongName = QStringLiteral("测试歌曲");
        s.musicIsPlaying = c.playing;
        detail.seedForPreview(s);
        const auto entries = menu.entries(QStringLiteral("c1"));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries.front().name, c.entry);
        EXPECT_TRUE(menu.entries(QStringLiteral("c2")).empty());
    }
}

TEST(ProviderInteractionStickerSender, ThrowsReachTheProvidersBatchAndIncompleteOnesAreDropped)
{
    auto &provider = zeph::VoiceChannelDetailProvider::instance();
    provider.resetForTest();
    zeph::ProviderInteractionStickerSender sender(provider);
    sender.sendInteractionSticker(QStringLiteral("a1"), QString(), QStringLiteral("1"), QStringLiteral("10003"));
    sender.sendInteractionSticker(QStringLiteral("a1"), QStringLiteral("c1"), QStringLiteral("1"), QString());
    EXPECT_TRUE(provider.outgoingBatch().isEmpty());
    sender.sendInteractionSticker(QStringLiteral("a1"), QStringLiteral("c1"), QStringLiteral("1"), QStringLiteral("10003"));
    sender.sendInteractionSticker(QStringLiteral("a1"), QStringLiteral("c1"), QStringLiteral("2"), QStringLiteral("10003"));
    ASSERT_EQ(provider.outgoingBatch().size(), 1);
    EXPECT_EQ(provider.outgoingBatch().first().stickerIds, (QStringList{"1", "2"}));
    provider.resetForTest();
}

TEST(VoicePromptDialog, TheCollapseHintFollowsTheHolderAndSendsItsTwoChoices)
{
    VoiceChannelDetailBloc::Services services = offline();
    std::optional<json_qt::Json> stored;
    services.readNoMorePrompt = [&stored] { return stored; };
    services.writeNoMorePrompt = [&stored](const json_qt::Json &doc) { stored = doc; };
    VoiceChannelDetailBloc detail(std::move(services));
    std::unique_ptr<QWidget> built(zeph::buildVoicePromptDialog(&detail));
    auto *dialog = qobject_cast<ui::PromptDialog *>(built.get());
    ASSERT_NE(dialog, nullptr);
    dialog->resize(dialog->sizeHint());
    dialog->show();
    EXPECT_FALSE(dialog->closeButton()->isVisible());

    // Leaving the area page with the band shown asks for the hint.
    detail.add(zeph::VoiceChannelDetailCloseOrOpenPrompt{true});
    ASSERT_TRUE(test_support::waitFor([&] { return dialog->closeButton()->isVisible(); }));

    dialog->noMorePromptSwitch()->props().onChanged(true);
    ASSERT_TRUE(test_support::waitFor([&] { return detail.state().noMorePrompt; }));
    EXPECT_EQ(stored, (json_qt::Json{{"noMorePrompt", true}}));
    EXPECT_TRUE(dialog->noMorePromptSwitch()->props().checked);

    QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(test_support::waitFor([&] { return !detail.state().showToggleButtonPrompt; }));
    EXPECT_FALSE(dialog->closeButton()->isVisible());
    detail.close();
}

} // namespace

// The start-share button repaints at every hover change for the session; each paint that made a
// pixmap of its own filled Qt's pixmap cache with one more entry. With the cache's limit just
// above one sentinel, any entry a paint adds pushes the sentinel out.
TEST(ScreenShareButton, RepaintsAddNothingToQtsPixmapCache)
{
    zeph::ScreenShareButton button([] {}, zeph::ScreenShareActionType::screenShareActionButton);
    button.resize(button.sizeHint());
    (void)button.grab(); // the first paint may fill caches of its own
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(64); // KiB
    QPixmap sentinel(120, 120);      // 56 KiB
    sentinel.fill(Qt::transparent);
    const QPixmapCache::Key key = QPixmapCache::insert(sentinel);
    for (int i = 0; i < 20; ++i) {
        (void)button.grab();
    }
    QPixmap found;
    const bool kept = QPixmapCache::find(key, &found);
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(limit);
    EXPECT_TRUE(kept);
}
