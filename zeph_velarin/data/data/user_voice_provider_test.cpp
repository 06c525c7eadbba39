#include "data/data/provider_test_support.h"

#include <QFile>

using namespace provider_test;
using namespace std::chrono_literals;
using zeph::StoreService;
using zeph::UserVoiceConfig;
using zeph::UserVoiceProvider;

namespace {

class UserVoiceProviderTest : public ProviderTest {
protected:
    [[nodiscard]] QString documentPath(const QString &uid) const
    {
        return m_dir.filePath("data/wendro/" + uid + "/voice/v2.json");
    }
    [[nodiscard]] QByteArray fileText(const QString &uid) const
    {
        QFile file(documentPath(uid));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static UserVoiceProvider &voices() { return UserVoiceProvider::instance(); }
};

TEST_F(UserVoiceProviderTest, ChoicesSurviveARestart)
{
    timing::ScopedTimeScale scale(0.01);
    StoreService::instance().login("10001");
    test_support::runTask(voices().init());
    EXPECT_EQ(voices().getUserVoiceConfig("reader"), UserVoiceProvider::kDefault);
    voices().updateUserVoice("u1", true, 0.1234);
    voices().updateUserVoice("u2", false, 0.5);
    ASSERT_TRUE(test_support::waitFor([&] { return !fileText("10001").isEmpty(); }));
    // Three decimals; a default handed out by a read is never written.
    EXPECT_EQ(json_qt::parse(QString::fromUtf8(fileText("10001"))),
              (Json{{"u1", "true,0.123"}, {"u2", "false,0.500"}}));

    // A new run: fresh stores and an empty provider read the file again.
    StoreService::instance().resetForTest();
    voices().resetForTest();
    StoreService::instance().login("10001");
    test_support::runTask(voices().init());
    EXPECT_EQ(voices().getUserVoiceConfig("u1"), (UserVoiceConfig{true, 0.123}));
    EXPECT_EQ(voices().getUserVoiceConfig("u2"), (UserVoiceConfig{false, 0.5}));
    EXPECT_TRUE(voices().hasUserVoiceConfig("u1"));
    EXPECT_FALSE(voices().hasUserVoiceConfig("reader"));
}

TEST_F(UserVoiceProviderTest, StoredTextsParseWithFallbacks)
{
    struct Case {
        const char *text;
        UserVoiceConfig expected;
    };
    const Case cases[] = {
        {"true,0.150", {true, 0.15}},  {"true", {true, 1.0}},       {"false,abc", {false, 1.0}},
        {"yes,0.3", {false, 0.3}},      {"true,7", {true, 1.0}},     {"true,nan", {true, 1.0}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(UserVoiceProvider::parseRecord(c.text), c.expected) << c.text;
    }

    StoreService::instance().login("10001");
    StoreService::instance().userStore().writeCacheSync(
        "v2.json", Json{{"n", 0.7}, {"t", "true"}, {"f", "false,0.250"}}, {"voice"});
    test_support::runTask(voices().init());
    EXPECT_EQ(voices().getUserVoiceConfig("n"), UserVoiceProvider::kDefault);
    EXPECT_EQ(voices().getUserVoiceConfig("t"), (UserVoiceConfig{true, 1.0}));
    EXPECT_EQ(voices().getUserVoiceConfig("f"), (UserVoiceConfig{false, 0.25}));
}

TEST_F(UserVoiceProviderTest, UpdatesWithinASecondGiveOneSaveAndAnnounceEachId)
{
    timing::ScopedTimeScale scale(0.01);
    StoreService::instance().login("10001");
    QStringList announced;
    QObject::connect(&voices(), &UserVoiceProvider::streamVoice, &m_context,
                     [&](const QString &uid) { announced.append(uid); });
    voices().updateUserVoice("a", true, 0.2);
    voices().updateUserVoice("b", true, 0.3);
    voices().updateUserVoice("a", true, 0.4);
    EXPECT_TRUE(voices().hasPendingSave());
    EXPECT_FALSE(StoreService::instance().userStore().isCacheExistSync("v2.json", {"voice"}));
    ASSERT_TRUE(test_support::waitFor([&] { return !voices().hasPendingSave(); }));
    EXPECT_EQ(StoreService::instance().userStore().readCacheSync("v2.json", {"voice"}),
              (Json{{"a", "true,0.400"}, {"b", "true,0.300"}}));
    EXPECT_EQ(announced, (QStringList{"a", "b", "a"}));
}

} // namespace
