// The channel list's widgets: building the list of an area with 300 channels in 30 groups, one
// channel's unread change (reports the rows touched; only that row should be), and expanding a
// voice channel of 500 members from the compact row into the full list.
#include "data/data/area_voice_member_data_provider.h"
#include "logic/bloc/area/area_bloc.h"
#include "timing/durations.h"
#include "ui/pages/area/channel_list/channel_list_wrapper.h"
#include "ui/pages/area/channel_list/fake_current_voice_channel.h"
#include "ui/pages/area/channel_list/fake_disturb.h"
#include "ui/pages/area/channel_list/fake_self_user.h"
#include "ui/pages/area/channel_list/fake_voice_detail.h"
#include "ui/pages/area/channel_list/channel_member_list_view.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"


#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

class BenchUsers final : public UserSource {
public:
    QHash<QString, UserPtr> users;
    [[nodiscard]] UserPtr userSync(const UserId &id) const override { return users.value(id.id); }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &) const override { return nullptr; }
    void fetchUser(const UserId &) override {}
    void fetchRobot(const UserId &) override {}
    void fetchRobotInfo(RobotType) override {}
    [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
};

class NoImages final : public ImageSource {
public:
    [[nodiscard]] QString cachedPath(const QString &) const override { return {}; }
    void cache(const ImageCacheType &, const QString &, QObject *, std::function<void(const QString &)>) override {}
    void reportFileMissing(const QString &, const ImageCacheType &) override {}
};

struct Fixture {
    timing::ScopedTimeScale instant{0.0001};
    BenchUsers users;
    NoImages images;
    FakeCurrentVoiceChannel voice;
    FakeVoiceDetail detail;
    FakeDisturb disturb;
    FakeSelfUser self;
    AreaBloc bloc{SessionContext::application(), QStringLiteral("a1"), 1};
    Fixture()
    {
        UserSource::setCurrent(&users);
        ImageSource::setCurrent(&images);
        for (int i = 0; i < 500; ++i) {
            auto user = std::make_shared<User>();
            user->uid = QStringLiteral("m%1").arg(i);
            user->name = QStringLiteral("member %1").arg(i);
            users.users.insert(user->uid, user);
        }
    }
    ~Fixture()
    {
        bloc.close();
        UserSource::setCurrent(nullptr);
        ImageSource::setCurrent(nullptr);
        AreaVoiceMemberDataProvider::instance().resetForTest();
    }
    [[nodiscard]] ChannelListSources sources() { return {&voice, &detail, &disturb, &self}; }
};

/// 300 channels in 30 groups (the first the ungrouped bucket), every third a voice channel
/// with four members.
AreaState bigArea()
{
    AreaState state = AreaState::initial(QStringLiteral("a1"), 1);
    auto &provider = AreaVoiceMemberDataProvider::instance();
    for (int g = 0; g < 30; ++g) {
        state.groupList.append(ChannelGroup{QStringLiteral("g%1").arg(g), QStringLiteral("group %1").arg(g), true, {}});
    }
    for (int i = 0; i < 300; ++i) {
        Channel channel;
        channel.id = QStringLiteral("c%1").arg(i);
        channel.name = QStringLiteral("channel %1").arg(i);
        channel.areaId = state.id;
        channel.channelType = i % 3 == 2 ? ChannelTypeDetail::voiceChannel : ChannelTypeDetail::textChannel;
        channel.unreadNumber = i % 5;
        state.channelList.append(channel);
        state.groupList[i % 30].children.append(channel.id);
        VoiceChannelMembers members{channel.id, state.id, {}};
        if (channel.channelType == ChannelTypeDetail::voiceChannel) {
            for (int m = 0; m < 4; ++m) {
                VoiceChannelMember member;
                member.id = QStringLiteral("m%1").arg((i * 4 + m) % 500);
                members.members.append(member);
            }
        }
        provider.setChannelMembers(members);
    }
    state.selectedTextChannelId = QStringLiteral("c0");
    return state;
}

void BM_ChannelListBuild300In30Groups(benchmark::State &bench)
{
    Fixture fixture;
    const AreaState state = bigArea();
    for (auto _ : bench) {
        ChannelListWrapper list(&fixture.bloc, fixture.sources());
        list.showState(state);
        benchmark::DoNotOptimize(list.order().size());
    }
}
BENCHMARK(BM_ChannelListBuild300In30Groups)->Unit(benchmark::kMillisecond);

void BM_ChannelListOneUnreadChange(benchmark::State &bench)
{
    Fixture fixture;
    AreaState state = bigArea();
    ChannelListWrapper list(&fixture.bloc, fixture.sources());
    list.showState(state);
    int flip = 0;
    int touched = 0;
    for (auto _ : bench) {
        state.channelList[150].unreadNumber = ++flip % 7;
        list.showState(state);
        touched = list.lastTouched();
    }
    bench.counters["rows_touched"] = touched;
}
BENCHMARK(BM_ChannelListOneUnreadChange)->Unit(benchmark::kMicrosecond);

void BM_ExpandVoiceChannelOf500(benchmark::State &bench)
{
    Fixture fixture;
    AreaState state = AreaState::initial(QStringLiteral("a1"), 1);
    ChannelListWrapper list(&fixture.bloc, fixture.sources());
    list.showState(state);
    VoiceChannelMembers members{QStringLiteral("crowd"), QStringLiteral("a1"), {}};
    for (int m = 0; m < 500; ++m) {
        VoiceChannelMember member;
        member.id = QStringLiteral("m%1").arg(m);
        members.members.append(member);
    }
    AreaVoiceMemberDataProvider::instance().setChannelMembers(members);
    Channel crowd;
    crowd.id = QStringLiteral("crowd");
    crowd.areaId = QStringLiteral("a1");
    crowd.channelType = ChannelTypeDetail::voiceChannel;
    for (auto _ : bench) {
        bench.PauseTiming();
        ChannelMemberListView view(list.context(), crowd, false);
        bench.ResumeTiming();
        view.setForcedExpanded(true);
        benchmark::DoNotOptimize(view.fullList());
    }
}
BENCHMARK(BM_ExpandVoiceChannelOf500)->Unit(benchmark::kMillisecond);

} // namespace
