#include "bloc/bloc.h"
#include "bloc/cubit.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace {

struct Rename {
    QString name;
    QString toString() const { return QStringLiteral("Rename(%1)").arg(name); }
};
struct Fail {};
using NameEvent = std::variant<Rename, Fail>;

class NameBloc final : public bloc::Bloc<NameEvent, QString> {
public:
    NameBloc()
        : Bloc(QStringLiteral("none"))
    {
        on<Rename>([](Rename event, Emitter out) { out(event.name); });
        on<Fail>([](Fail, Emitter) { throw std::runtime_error("boom"); });
    }
};

class RecordingObserver : public bloc::BlocObserver {
public:
    QStringList log;
    void onCreate(const bloc::BlocBase &holder) override { log.append(QStringLiteral("create ") + holder.name()); }
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &event) override { log.append(QStringLiteral("event ") + event.text()); }
    void onTransition(const bloc::BlocBase &, const bloc::Transition &t) override
    {
        log.append(QStringLiteral("transition %1 %2->%3").arg(t.event.text(), t.current.text(), t.next.text()));
    }
    void onChange(const bloc::BlocBase &, const bloc::Change &change) override
    {
        log.append(QStringLiteral("change %1->%2").arg(change.current.text(), change.next.text()));
    }
    void onError(const bloc::BlocBase &, const std::exception_ptr &error) override { log.append(QStringLiteral("error ") + bloc::errorText(error)); }
    void onClose(const bloc::BlocBase &holder) override { log.append(QStringLiteral("close ") + holder.name()); }
};

class ObserverTest : public ::testing::Test {
protected:
    void SetUp() override { bloc::setObserver(recorder); }
    void TearDown() override { bloc::setObserver(nullptr); }
    std::shared_ptr<RecordingObserver> recorder = std::make_shared<RecordingObserver>();
};

TEST_F(ObserverTest, BlocHooksComeInLifecycleOrder)
{
    {
        NameBloc bloc;
        bloc.add(Rename{QStringLiteral("a")});
        bloc.add(Fail{});
        bloc.close();
    }
    EXPECT_EQ(recorder->log, (QStringList{
                                 QStringLiteral("create NameBloc"),
                                 QStringLiteral("event Rename(a)"),
                                 QStringLiteral("transition Rename(a) none->a"),
                                 QStringLiteral("change none->a"),
                                 QStringLiteral("event Fail"),
                                 QStringLiteral("error boom"),
                                 QStringLiteral("close NameBloc"),
                             }));
}

TEST_F(ObserverTest, CreateIsReportedOnTheNextLoopTurnForAQuietHolderAndCloseOnDestruction)
{
    {
        NameBloc bloc;
        EXPECT_TRUE(recorder->log.isEmpty());
        EXPECT_TRUE(test_support::flushPosted());
        EXPECT_EQ(recorder->log, QStringList{QStringLiteral("create NameBloc")});
    }
    EXPECT_EQ(recorder->log.last(), QStringLiteral("close NameBloc"));
}

TEST_F(ObserverTest, ValueRefGivesTypedAccessOnlyForTheExactType)
{
    class Probe : public bloc::BlocObserver {
    public:
        const int *seen = nullptr;
        const QString *wrong = nullptr;
        void onChange(const bloc::BlocBase &, const bloc::Change &change) override
        {
            seen = change.next.as<int>();
            wrong = change.next.as<QString>();
            if (seen != nullptr) {
                value = *seen;
            }
        }
        int value = 0;
    };
    auto probe = std::make_shared<Probe>();
    bloc::setObserver(probe);
    struct Counter : bloc::Cubit<int> {
        Counter() : Cubit(0) {}
        void set(int v) { emitState(v); }
    } counter;
    counter.set(4);
    EXPECT_EQ(probe->value, 4);
    EXPECT_EQ(probe->wrong, nullptr);
}

} // namespace
