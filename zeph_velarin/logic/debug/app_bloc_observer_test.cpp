#include "logic/debug/app_bloc_observer.h"

#include "bloc/bloc.h"
#include "bloc/cubit.h"
#include "env_service/env_table.h"
#include "logging/logger.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace std::chrono_literals;

struct Step {
    int by = 1;
    QString toString() const { return QString("Step(%1)").arg(by); }
};
using AreaEvent = std::variant<Step>;

class AreaBloc final : public bloc::Bloc<AreaEvent, int> {
public:
    AreaBloc()
        : Bloc(0)
    {
        on<Step>(&AreaBloc::onStep, bloc::Policy::sequential());
    }

private:
    QCoro::Task<> onStep(Step step, Emitter out)
    {
        out(state() + step.by);
        co_return;
    }
};

class NavCubit final : public bloc::Cubit<int> {
public:
    NavCubit()
        : Cubit(0)
    {
    }
    void set(int value) { emitState(value); }
};

class AppBlocObserverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == "bloc.observer") {
                                 // Drop the time stamp: "yyyy-MM-dd HH:mm:ss.zzzzzz ".
                                 m_lines.append(record.message.mid(27));
                             }
                         });
    }
    void TearDown() override
    {
        bloc::setObserver(nullptr);
        env_service::EnvTable::instance().resetForTest();
    }

    std::shared_ptr<AppBlocObserver> install(const QString &keywords, bool on = true)
    {
        env_service::EnvMap switches;
        if (on) {
            switches.set("ZEPH_DEV_ENABLED_BLOC_LOG", "true");
        }
        switches.set("ZEPH_DEV_BLOC_KEYWORDS", keywords);
        env_service::EnvTable::instance().resetForTest(switches, "/nonexistent/wendro");
        env_service::EnvTable::instance().ensureSync();
        auto observer = std::make_shared<AppBlocObserver>();
        observer->init();
        bloc::setObserver(observer);
        return observer;
    }

    QObject m_context;
    QStringList m_lines;
};

TEST_F(AppBlocObserverTest, KeywordsSelectTransitionsAndChangesPerHolder)
{
    const auto observer = install("AreaBloc[event],AreaBloc[state],NavCubit[state],x[error]");
    EXPECT_EQ(observer->errorNames(), QSet<QString>({"x"}));
    AreaBloc area;
    NavCubit nav;
    area.add(Step{2});
    ASSERT_TRUE(test_support::waitFor([&area] { return area.state() == 2; }, 1s));
    nav.set(5);
    ASSERT_EQ(m_lines.size(), 4);
    EXPECT_EQ(m_lines[0], "areabloc[event],areabloc[state],navcubit[state],x[error]");
    EXPECT_EQ(m_lines[1], "onTransition AreaBloc Step(2) 0 2");
    EXPECT_EQ(m_lines[2], "onChange AreaBloc  0 2");
    EXPECT_EQ(m_lines[3], "onChange NavCubit  0 5");
}

TEST_F(AppBlocObserverTest, NoKeywordsOrNoSuffixLogsOnlyTheKeywordLine)
{
    install("");
    NavCubit nav;
    nav.set(1);
    EXPECT_EQ(m_lines, QStringList({""}));
    m_lines.clear();
    install("navcubit");
    nav.set(2);
    EXPECT_EQ(m_lines, QStringList({"navcubit"}));
    m_lines.clear();
    install("NavCubit[state]", false);
    nav.set(3);
    EXPECT_TRUE(m_lines.isEmpty());
}

} // namespace
} // namespace zeph
