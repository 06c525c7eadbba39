#include "constants/emoji_data_provider.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zeph;

TEST(EmojiDataProvider, LoadsSortedAndSkipsBadKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("emoji.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"128077": {"chinese": "赞", "index": 10}, "x": {"chinese": "bad", "index": 0},
                  "55296": {"chinese": "surrogate", "index": 0}, "128512": {"chinese": "笑", "index": 2}})");
    file.close();
    auto &provider = EmojiDataProvider::instance();
    provider.resetForTest();
    EXPECT_FALSE(provider.getEmojis(dir.filePath("missing.json")));
    ASSERT_TRUE(provider.getEmojis(path));
    ASSERT_EQ(provider.emojis().size(), 2);
    EXPECT_EQ(provider.emojis()[0], (Emoji{"笑", QString::fromUcs4(U"\U0001F600"), "2"}));
    EXPECT_EQ(provider.emojis()[1].name, "赞");
    EXPECT_FALSE(provider.emojiOf("x"));
    provider.resetForTest();

    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("[1, 2");
    broken.close();
    EXPECT_FALSE(provider.getEmojis(path));
    EXPECT_TRUE(provider.emojis().isEmpty());
}
