#include "ui/pages/chat/pages/chat_session_source.h"

#include "data/data/provider_test_support.h"
#include "logic/bloc/sessions/sessions_bloc.h"

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

using ChatSessionSourceTest = ProviderTest; // the in-memory engine

TEST_F(ChatSessionSourceTest, OverTheSessionsHolderItFollowsItsOpenChatAndIgnoresStandInSetters)
{
    SessionsBloc bloc(SessionContext::application(), {});
    ChatSessionSource source(bloc);
    int changes = 0;
    QObject::connect(&source, &ChatSessionSource::changed, &m_context, [&] { ++changes; });
    EXPECT_TRUE(source.isNotChatting());
    bloc.add(SessionsStartSubmit{QStringLiteral("10002")});
    ASSERT_TRUE(waitFor([&] { return source.currentKey() == QStringLiteral("10002"); }));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(source.uid()) << "the new session is not listed yet";
    source.setCurrentKey(QStringLiteral("10003"));
    source.setSessions({Session{QStringLiteral("x"), QStringLiteral("10002"), false}});
    EXPECT_EQ(source.currentKey(), QStringLiteral("10002"));
    EXPECT_FALSE(source.getSession(QStringLiteral("10002"))) << "the list is the holder's";
    bloc.add(SessionsSearchSubmit{QStringLiteral("k")});
    ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); }));
    EXPECT_EQ(changes, 1) << "a search changes nothing the chat pages read";
}

} // namespace
