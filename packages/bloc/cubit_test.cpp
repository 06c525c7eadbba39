#include "bloc/cubit.h"

#include <gtest/gtest.h>

namespace {

class CounterCubit final : public bloc::Cubit<int> {
public:
    CounterCubit()
        : Cubit(0)
    {
    }
    void set(int value) { emitState(value); }
    QList<QPair<int, int>> changes;

protected:
    void onChange(const int &current, const int &next) override { changes.append({current, next}); }
};

TEST(Cubit, EmitsChangesDropsRepeatsAndIgnoresEmitsAfterClose)
{
    CounterCubit cubit;
    int notifications = 0;
    QObject::connect(&cubit, &bloc::BlocBase::stateChanged, [&] { ++notifications; });
    cubit.set(1);
    cubit.set(1);
    cubit.set(2);
    cubit.close();
    cubit.set(3);
    EXPECT_EQ(cubit.state(), 2);
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(cubit.changes, (QList<QPair<int, int>>{{0, 1}, {1, 2}}));
}

TEST(Cubit, NameIsTheUnqualifiedClassName)
{
    CounterCubit cubit;
    EXPECT_EQ(cubit.name(), QStringLiteral("CounterCubit"));
}

} // namespace
