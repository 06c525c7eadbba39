#include "logic/cubit/emojis/emojis_cubit.h"

#include "constants/emoji_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"

using namespace zeph;
using namespace provider_test;
using test_support::runTask;
using test_support::waitFor;

namespace {

class EmojisCubitTest : public ProviderTest {
protected:
    QStringList recentCharacters(const EmojisCubit &cubit) const
    {
        QStringList characters;
        for (const Emoji &emoji : cubit.state().recent) {
            characters.append(emoji.character);
        }
        return characters;
    }
    Json storedList() { return m_service.data()["roamingEmojis"]["10001"]; }
};

TEST_F(EmojisCubitTest, TheRecentListComesBackInTableOrder)
{
    EmojisCubit first(SessionContext::application().emojis());
    runTask(first.init());
    const QList<Emoji> all = first.state().all;
    ASSERT_GT(all.size(), 20);
    EXPECT_TRUE(first.state().recent.isEmpty());

    m_service.data()["roamingEmojis"]["10001"] = Json::array({all[7].character.toStdString(), all[2].character.toStdString()});
    EmojisCubit second(SessionContext::application().emojis());
    runTask(second.init());
    EXPECT_EQ(recentCharacters(second), QStringList({all[2].character, all[7].character}));

    // A list that is not a list leaves the recent row empty.
    m_service.data()["roamingEmojis"]["10001"] = Json::object();
    answer("GET", "/client/v1/roaming/v1/emojis", Json{{"a", 1}});
    EmojisCubit third(SessionContext::application().emojis());
    runTask(third.init());
    EXPECT_TRUE(third.state().recent.isEmpty());
    EXPECT_EQ(third.state().all.size(), all.size());
}

TEST_F(EmojisCubitTest, AUsedEmojiMovesToTheFrontAndAnEleventhDropsTheOldest)
{
    EmojisCubit cubit(SessionContext::application().emojis());
    runTask(cubit.init());
    const QList<Emoji> all = cubit.state().all;
    for (int i = 0; i < 10; ++i) {
        cubit.use(all[i]);
    }
    ASSERT_EQ(cubit.state().recent.size(), 10);
    EXPECT_EQ(cubit.state().recent.first(), all[9]);

    cubit.use(all[4]);
    EXPECT_EQ(cubit.state().recent.size(), 10);
    EXPECT_EQ(cubit.state().recent.first(), all[4]);
    EXPECT_EQ(cubit.state().recent.count(all[4]), 1);

    cubit.use(all[10]);
    EXPECT_EQ(cubit.state().recent.size(), 10);
    EXPECT_EQ(cubit.state().recent.first(), all[10]);
    EXPECT_FALSE(cubit.state().recent.contains(all[0])) << "the oldest went";

    // Every use stores the list on the server, newest first.
    ASSERT_TRUE(waitFor([&] { return storedList().is_array() && storedList().size() == 10
                                      && storedList()[0] == all[10].character.toStdString(); }));
}

} // namespace
