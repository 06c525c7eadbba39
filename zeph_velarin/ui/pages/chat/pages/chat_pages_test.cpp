#include "ui/pages/chat/pages/chatting_provider.h"
#include "ui/pages/chat/pages/tab_header.h"

#include "bloc/bloc_observer.h"
#include "data/data/session_context.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "ui/pages/chat/pages/chat_session_source.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace std::chrono_literals;
using test_support::waitFor;

// Counts the timeline's events by kind.
class EventCounter final : public bloc::BlocObserver {
public:
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &event) override
    {
        if (const auto *typed = event.as<ChattingEvent>()) {
            if (std::holds_alternative<ChattingCreate>(*typed)) {
                creates.append(std::get<ChattingCreate>(*typed).sessionId);
            }
            if (std::holds_alternative<ChattingRecreate>(*typed)) {
                ++recreates;
            }
        }
    }
    QStringList creates;
    int recreates = 0;
};

class FakeComposer final : public ChatComposerSink {
public:
    void sessionChanged(const QString &sessionId, const QString &receiverId, const QString &text, const QString &) override
    {
        changes.append(sessionId + '/' + receiverId + '/' + text);
    }
    void sessionCloseNotSave() override { ++closes; }
    void requestTextFieldFocus() override { ++focusRequests; }
    QString currentText() const override { return QStringLiteral("draft"); }
    QStringList changes;
    int closes = 0;
    int focusRequests = 0;
};

class ChatPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bloc::setObserver(counter);
        sessions.setSessions({Session{QStringLiteral("10002"), QStringLiteral("10002"), false},
                              Session{QStringLiteral("10003"), QStringLiteral("10003"), false}});
        routes.setRoute(QStringLiteral("/chat"));
    }
    void TearDown() override { bloc::setObserver(nullptr); }

    timing::ScopedTimeScale scale{0.01};
    std::shared_ptr<EventCounter> counter = std::make_shared<EventCounter>();
    ChattingBloc timeline{QStringLiteral("chat_page"), SessionContext::application()};
    ChatSessionSource sessions{SessionContext::application().repository()};
    ChatRouteSource routes;
    FakeComposer composer;
};

TEST_F(ChatPagesTest, NoCurrentSessionShowsTheWelcomePageAndBindsNothing)
{
    ChattingProvider provider(timeline, sessions, composer, routes);
    EXPECT_TRUE(provider.page()->showsWelcome());
    EXPECT_TRUE(counter->creates.isEmpty());
    EXPECT_TRUE(composer.changes.isEmpty());
}

TEST_F(ChatPagesTest, EachSwitchBindsOnceAndAnUnknownKeyClosesTheComposer)
{
    ChattingProvider provider(timeline, sessions, composer, routes);
    sessions.setCurrentKey(QStringLiteral("10002"));
    sessions.setCurrentKey(QStringLiteral("10003"));
    EXPECT_EQ(counter->creates, (QStringList{QStringLiteral("10002"), QStringLiteral("10003")}));
    EXPECT_EQ(composer.changes, (QStringList{QStringLiteral("10002/10002/draft"), QStringLiteral("10003/10003/draft")}));
    EXPECT_FALSE(provider.page()->showsWelcome());
    sessions.setSessions(sessions.getSession(QStringLiteral("10003")) ? QList<Session>{*sessions.getSession(QStringLiteral("10003"))}
                                                                      : QList<Session>{}); // same session: nothing new
    EXPECT_EQ(counter->creates.size(), 2);
    sessions.setCurrentKey(QStringLiteral("99999"));
    EXPECT_EQ(composer.closes, 1);
    EXPECT_EQ(counter->creates.size(), 2);
}

TEST_F(ChatPagesTest, ComingBackToTheChatRouteRecreatesButMovingInsideItDoesNot)
{
    sessions.setCurrentKey(QStringLiteral("10002"));
    ChattingProvider provider(timeline, sessions, composer, routes);
    provider.show();
    ASSERT_TRUE(waitFor([&] { return timeline.state().sessionId == QStringLiteral("10002"); })) << timeline.state().sessionId.toStdString();
    routes.setRoute(QStringLiteral("/chat/friend"));
    routes.setRoute(QStringLiteral("/chat"));
    EXPECT_EQ(counter->recreates, 0);
    routes.setRoute(QStringLiteral("/discovery"));
    routes.setRoute(QStringLiteral("/chat"));
    EXPECT_EQ(counter->recreates, 1);
    EXPECT_TRUE(test_support::waitFor([&] { return composer.focusRequests >= 1; }));
}

TEST(TabHeader, TapAndSelection)
{
    TabHeader tab(QStringLiteral("私信"), false);
    int taps = 0;
    QObject::connect(&tab, &TabHeader::tapped, [&] { ++taps; });
    tab.resize(tab.sizeHint());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&tab, &release);
    EXPECT_EQ(taps, 1);
    tab.setSelected(true);
    EXPECT_TRUE(tab.selected());
}

} // namespace
} // namespace zeph
