// The area state queries one channel-list rebuild makes (500 channels in 50 groups, 2,000 voice
// members), and the cost of one state comparison (what every published state pays).
#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "logic/bloc/area/area_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

AreaState bigArea(int channels, int groups, int members)
{
    AreaState state = AreaState::initial(QStringLiteral("a1"), 1);
    state.privilegeKeys = {QStringLiteral("MANAGE_CHANNEL"), QStringLiteral("MOVE_VOICE"), QStringLiteral("MOVE_MEMBER")};
    for (int g = 0; g < groups; ++g) {
        state.groupList.append(ChannelGroup{QStringLiteral("g%1").arg(g), QStringLiteral("group %1").arg(g), true, {}});
    }
    auto &voice = AreaVoiceMemberDataProvider::instance();
    voice.resetForTest();
    int voiceChannels = 0;
    for (int i = 0; i < channels; ++i) {
        Channel channel;
        channel.id = QStringLiteral("c%1").arg(i);
        channel.name = QStringLiteral("channel %1").arg(i);
        const bool isVoice = i % 2 == 1;
        channel.channelType = i % 10 == 9 ? ChannelTypeDetail::privacyVoiceChannel
            : isVoice                      ? ChannelTypeDetail::voiceChannel
                                           : ChannelTypeDetail::textChannel;
        state.channelList.append(channel);
        voiceChannels += isVoice ? 1 : 0;
    }
    for (int g = 0; g < groups; ++g) {
        for (int i = g; i < channels; i += groups) {
            if (state.channelList[i].channelType == ChannelTypeDetail::textChannel) {
                state.groupList[g].children.append(state.channelList[i].id);
            }
        }
        for (int i = g; i < channels; i += groups) {
            if (state.channelList[i].channelType != ChannelTypeDetail::textChannel) {
                state.groupList[g].children.append(state.channelList[i].id);
            }
        }
    }
    const int perChannel = voiceChannels > 0 ? members / voiceChannels : 0;
    int uid = 0;
    for (const auto &channel : std::as_const(state.channelList)) {
        if (!isVoiceChannel(channel)) {
            continue;
        }
        VoiceChannelMembers list{channel.id, state.id, {}};
        for (int m = 0; m < perChannel; ++m) {
            VoiceChannelMember member;
            member.id = QString::number(uid++);
            list.members.append(member);
        }
        voice.setChannelMembers(list);
    }
    return state;
}

/// Per row: the group's channels, accessibility, editing, selection, last-text flag, expansion.
void BM_ChannelListRebuildQueries(benchmark::State &bench)
{
    const AreaState state = bigArea(500, 50, 2000);
    for (auto _ : bench) {
        int hits = 0;
        for (const auto &group : state.groupList) {
            for (const Channel &channel : state.getChannelInGroup(group.children)) {
                hits += state.channelAccessible(channel) ? 1 : 0;
                hits += state.canEditChannel(channel) ? 1 : 0;
                hits += state.isTextChannelSelected(channel.id) ? 1 : 0;
                hits += state.isLastTextChannel(channel.id, group.id) ? 1 : 0;
                hits += state.voiceChannelForcedExpandedById(channel.id) ? 1 : 0;
            }
        }
        hits += state.selectedVoiceChannel(ChannelDataProvider::instance()) ? 1 : 0;
        hits += state.canManageMember() ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ChannelListRebuildQueries)->Unit(benchmark::kMicrosecond);

/// Two equal 300-channel states (the worst case: every field is compared).
void BM_AreaStateComparison(benchmark::State &bench)
{
    const AreaState a = bigArea(300, 30, 2000);
    AreaState b = a;
    b.channelList.detach();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_AreaStateComparison)->Unit(benchmark::kMicrosecond);

} // namespace
