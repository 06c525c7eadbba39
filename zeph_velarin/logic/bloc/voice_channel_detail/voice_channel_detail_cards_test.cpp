#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"

#include "data/data/provider_test_support.h"
#include "data/data/voice/voice_channel_detail_provider.h"
#include "support/async_test.h"

namespace {

using zeph::VoiceChannelDetailBloc;

// The provider announces a card list only when it changes, so a list that came while the holder
// was still switching must reach the holder when it starts following.
class VoiceDetailCardsTest : public provider_test::ProviderTest {};

TEST_F(VoiceDetailCardsTest, CardsTheProviderAlreadyHasReachTheHolderWhenItStartsFollowing)
{
    auto &provider = zeph::VoiceChannelDetailProvider::instance();
    provider.resetForTest();
    QList<zeph::VoiceChannelMember> members;
    for (const char *uid : {"10001", "10002", "10003"}) {
        zeph::VoiceChannelMember member;
        member.id = QString::fromLatin1(uid);
        members.append(member);
    }
    test_support::runTask(provider.setPersonAndLevelList(members));
    ASSERT_EQ(provider.personAndLevel().size(), 3);

    VoiceChannelDetailBloc::Services s;
    s.followEngine = false;
    s.cards = &provider;
    s.stickerCatalogue = []() -> QCoro::Task<QList<zeph::CardInteractionSticker>> { co_return {}; };
    s.histories = [](QString, QStringList) -> QCoro::Task<QList<zeph::PersonAndInteractionSticker>> { co_return {}; };
    s.switchVoiceChannel = [](QString, QString, QString) -> QCoro::Task<> { co_return; };
    s.refreshCards = [](const QString &, const QString &) {};
    s.robotPlaying = [](QString, QString) -> QCoro::Task<std::optional<zeph::VoiceChannelDetailMusicChanged>> {
        co_return std::nullopt;
    };
    s.engineUsers = [] { return QSet<QString>{"10002", "10003"}; };
    VoiceChannelDetailBloc detail(std::move(s));
    detail.add(zeph::VoiceChannelDetailSwitchChannelId{QStringLiteral("v1"), QStringLiteral("20001")});
    ASSERT_TRUE(test_support::waitFor([&] { return detail.state().personAndLevel.size() == 3; }));
    EXPECT_EQ(detail.state().addVoiceChannelUid.size(), 3);
    detail.close();
    provider.resetForTest();
}

} // namespace
