#include "data/data/provider_test_support.h"
#include "data/data/screen_share/screen_share_volume_local_cache.h"
#include "service/store/store_service.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using json_qt::Json;
using zeph::ScreenShareRole;
using zeph::ScreenShareVolumeLocalCache;

class ShareVolumeStore : public provider_test::ProviderTest {
protected:
    ShareVolumeStore()
        : ProviderTest(provider_test::kBareServiceOptions)
    {
    }

    [[nodiscard]] QString documentPath() const
    {
        return zeph::StoreService::instance().userStore().documentPath(QStringLiteral("screen_share"),
                                                                        {QStringLiteral("screen_share_volume")});
    }
    // What the file holds now; nothing when it is missing or unreadable.
    [[nodiscard]] std::optional<Json> onDisk() const
    {
        QFile file(documentPath());
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return json_qt::parse(file.readAll());
    }
    void writeFile(const QByteArray &bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(documentPath()).path()));
        QFile file(documentPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The file holds exactly these keys and values, in any order.
    [[nodiscard]] bool diskHolds(const Json &expected) const
    {
        const std::optional<Json> stored = onDisk();
        if (!stored || !stored->is_object() || stored->size() != expected.size()) {
            return false;
        }
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (!stored->contains(it.key()) || stored->at(it.key()) != it.value()) {
                return false;
            }
        }
        return true;
    }
    static double volume(ScreenShareRole role) { return test_support::runTask(ScreenShareVolumeLocalCache().getVolumeWithType(role)); }
    static bool mute(ScreenShareRole role) { return test_support::runTask(ScreenShareVolumeLocalCache().getMuteWithType(role)); }
    // A restart: the store forgets what it held in memory and reads the files again.
    static void restart()
    {
        zeph::StoreService::instance().resetForTest();
        zeph::StoreService::instance().login(QStringLiteral("10001"));
    }
};

TEST_F(ShareVolumeStore, StoredTextsReadAsVolumesAndMutesOrTheirDefaults)
{
    for (const auto role : {ScreenShareRole::broadcaster, ScreenShareRole::audience}) {
        EXPECT_EQ(volume(role), 0.5);
        EXPECT_FALSE(mute(role));
    }
    struct Case {
        const char *label;
        Json stored;
        double volume;
        bool mute;
    };
    const Case cases[] = {
        {"texts", Json{{"broadcasterVolume", "0.25"}, {"audienceMute", "true"}}, 0.25, true},
        {"whole number", Json{{"broadcasterVolume", "1.0"}, {"audienceMute", "false"}}, 1.0, false},
        {"not a number", Json{{"broadcasterVolume", "loud"}, {"audienceMute", "TRUE"}}, 0.5, false},
        {"not finite", Json{{"broadcasterVolume", "nan"}, {"audienceMute", "1"}}, 0.5, false},
        {"not texts", Json{{"broadcasterVolume", 0.3}, {"audienceMute", true}}, 0.5, false},
        {"not an object", Json::array({"0.3", "true"}), 0.5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        writeFile(json_qt::dumpBytes(c.stored));
        restart();
        EXPECT_EQ(volume(ScreenShareRole::broadcaster), c.volume);
        EXPECT_EQ(mute(ScreenShareRole::broadcaster), c.mute);
    }
}

TEST_F(ShareVolumeStore, WritesKeepOtherKeysAndCrossTheMuteKeys)
{
    writeFile(R"({"broadcasterMute":"true","theme":"dark"})");
    restart();
    ScreenShareVolumeLocalCache cache;
    test_support::runTask(cache.updateMuteWithType(ScreenShareRole::broadcaster, true));
    test_support::runTask(cache.updateVolumeWithType(ScreenShareRole::audience, 1.0));
    test_support::runTask(cache.updateVolumeWithType(ScreenShareRole::broadcaster, 0.1));
    // The sharer's mute lives under "audienceMute"; the watcher's stays as it was.
    const Json expected{{"audienceMute", "true"}, {"broadcasterMute", "true"}, {"theme", "dark"},
                        {"audienceVolume", "1.0"}, {"broadcasterVolume", "0.1"}};
    ASSERT_TRUE(test_support::waitFor([&] { return diskHolds(expected); })) << json_qt::dump(onDisk().value_or(Json())).toStdString();
    EXPECT_TRUE(mute(ScreenShareRole::broadcaster));
    EXPECT_TRUE(mute(ScreenShareRole::audience));
    EXPECT_EQ(volume(ScreenShareRole::audience), 1.0);
}

TEST_F(ShareVolumeStore, AVolumeAndAMuteWrittenTogetherBothSurviveARestart)
{
    ScreenShareVolumeLocalCache cache;
    test_support::runTask(cache.updateVolumeWithType(ScreenShareRole::audience, 0.75));
    test_support::runTask(cache.updateMuteWithType(ScreenShareRole::audience, true));
    ASSERT_TRUE(test_support::waitFor([&] { return onDisk() && onDisk()->size() == 2; }));
    restart();
    EXPECT_EQ(volume(ScreenShareRole::audience), 0.75);
    EXPECT_TRUE(mute(ScreenShareRole::audience));
}

TEST_F(ShareVolumeStore, AnUnreadableDocumentReadsAsDefaultsAndIsRewrittenWholeOnTheNextChange)
{
    writeFile("{\"audienceVolume\": \"0.9\", trunc");
    restart();
    EXPECT_EQ(volume(ScreenShareRole::audience), 0.5);
    EXPECT_FALSE(mute(ScreenShareRole::audience));
    test_support::runTask(ScreenShareVolumeLocalCache().updateMuteWithType(ScreenShareRole::audience, true));
    ASSERT_TRUE(test_support::waitFor([&] { return diskHolds(Json{{"broadcasterMute", "true"}}); }));
}

TEST(ShareVolumeText, IsTheShortestTextThatReadsBackWithAPointOnWholeNumbers)
{
    const std::pair<double, const char *> cases[] = {{0.5, "0.5"}, {1.0, "1.0"}, {0.0, "0.0"}, {0.1, "0.1"}, {0.37, "0.37"}};
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(ScreenShareVolumeLocalCache::volumeText(value), QString::fromLatin1(text));
    }
}

} // namespace
