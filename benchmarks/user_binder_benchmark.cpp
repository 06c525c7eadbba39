// Cost of one user update reaching the live user binders: the source hands it only to the
// binders of that user, so the cost stays flat as the number of binders grows.
#include "ui/widgets/user/user_data_stream_builder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace zeph;

class MemorySource final : public UserSource {
public:
    [[nodiscard]] UserPtr userSync(const UserId &id) const override { return users.value(id.id); }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &) const override { return nullptr; }
    void fetchUser(const UserId &) override {}
    void fetchRobot(const UserId &) override {}
    void fetchRobotInfo(RobotType) override {}
    [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
    QHash<QString, UserPtr> users;
};

UserPtr person(int i)
{
    auto user = std::make_shared<User>();
    user->uid = QString::number(i);
    user->name = QStringLiteral("member %1").arg(i);
    return user;
}

/// range(0) live binders spread over range(1) distinct users; one update of one user.
void BM_UserUpdateDispatch(benchmark::State &state)
{
    const int binders = int(state.range(0));
    const int distinct = int(state.range(1));
    MemorySource source;
    for (int i = 0; i < distinct; ++i) {
        source.users.insert(QString::number(i), person(i));
    }
    std::vector<std::unique_ptr<UserDataStreamBuilder>> live;
    live.reserve(size_t(binders));
    qint64 delivered = 0;
    for (int i = 0; i < binders; ++i) {
        live.push_back(std::make_unique<UserDataStreamBuilder>(
            UserId::fromUid(QString::number(i % distinct)), [&delivered](const UserPtr &) { ++delivered; }, nullptr,
            source));
    }
    const UserPtr update = person(distinct / 2);
    delivered = 0;
    for (auto _ : state) {
        source.publish(update);
    }
    state.counters["binders_reached_per_update"] =
        benchmark::Counter(double(delivered) / double(std::max<benchmark::IterationCount>(1, state.iterations())));
}

/// The same update for a user nobody follows: the floor of the dispatch.
void BM_UserUpdateUnfollowed(benchmark::State &state)
{
    MemorySource source;
    std::vector<std::unique_ptr<UserDataStreamBuilder>> live;
    for (int i = 0; i < 2000; ++i) {
        live.push_back(std::make_unique<UserDataStreamBuilder>(UserId::fromUid(QString::number(i)), nullptr, nullptr, source));
    }
    const UserPtr update = person(999999);
    for (auto _ : state) {
        source.publish(update);
    }
}

} // namespace

BENCHMARK(BM_UserUpdateDispatch)->Args({2000, 2000})->Args({2000, 100})->Args({500, 500})->Args({8000, 8000});
BENCHMARK(BM_UserUpdateUnfollowed);
