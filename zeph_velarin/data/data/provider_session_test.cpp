#include "data/data/provider_session.h"
#include "data/data/provider_test_support.h"
#include "service/store/store_runner.h"

#include <QFile>

using namespace provider_test;
using namespace std::chrono_literals;
using zeph::AuthDataProvider;
using zeph::ProviderSession;
using zeph::ProviderSessionHooks;
using zeph::SignOutReason;
using zeph::StoreService;

namespace {

class ProviderSessionTest : public ProviderTest {};

TEST_F(ProviderSessionTest, SignInSetsIdentityAndStoreBeforeTheProvidersReset)
{
    auto &auth = AuthDataProvider::instance();
    auth.clear();
    EXPECT_TRUE(auth.uid().isEmpty());
    // Left from the former user: a current voice channel, a remembered text channel, volumes.
    ASSERT_EQ(test_support::runTask(zeph::ChannelDataProvider::instance().joinVoiceChannel("20001", "v1")),
              zeph::AreaJoinChannelResult::success);
    zeph::LastTextChannelProvider::setTextChannelCache("20001", "c1");
    zeph::LastVoiceChannelProvider::setVoiceChannelCache("20001", "v1");
    StoreService::instance().login("10002");
    StoreService::instance().userStore().writeCacheSync("v2.json", Json{{"bot", "false,0.300"}}, {"voice"});
    StoreService::instance().logout();

    QStringList steps;
    ProviderSessionHooks hooks;
    hooks.loadWindowSettings = [&] {
        steps.append(QStringLiteral("window uid=%1 store=%2").arg(auth.uid(), StoreService::instance().uid()));
    };
    hooks.clearTextDrafts = [&] {
        steps.append(QStringLiteral("drafts channel=%1").arg(zeph::ChannelDataProvider::instance().currentVoiceChannelId()));
    };
    hooks.afterProviders = [&] {
        steps.append(QStringLiteral("rest lastText=%1").arg(zeph::LastTextChannelProvider::lastTextChannelId("20001")));
    };
    ProviderSession::signIn("10002", "sig-10002", hooks);

    EXPECT_EQ(steps, (QStringList{"window uid=10002 store=10002", "drafts channel=", "rest lastText="}));
    EXPECT_EQ(auth.signature(), "sig-10002");
    EXPECT_TRUE(auth.isCurrentUid("10002"));
    EXPECT_EQ(zeph::ChannelDataProvider::instance().currentVoiceChannelAreaId(), "");
    // Kept for the whole run: the last voice channel per area.
    EXPECT_EQ(zeph::LastVoiceChannelProvider::lastVoiceChannelId("20001"), "v1");
    ASSERT_TRUE(test_support::waitFor([] { return zeph::UserVoiceProvider::instance().hasUserVoiceConfig("bot"); }));
    EXPECT_EQ(zeph::UserVoiceProvider::instance().getUserVoiceConfig("bot"), (zeph::UserVoiceConfig{false, 0.3}));
}

TEST_F(ProviderSessionTest, SignOutSavesVolumesForTheLeavingUserThenLetsGo)
{
    ProviderSession::signIn("10001", "sig-10001");
    zeph::UserDataProvider::instance().putUser(std::make_shared<zeph::User>());
    zeph::UserVoiceProvider::instance().updateUserVoice("u1", true, 0.25);
    ASSERT_TRUE(zeph::UserVoiceProvider::instance().hasPendingSave());

    QStringList steps;
    ProviderSessionHooks hooks;
    hooks.rtcLogout = [&] {
        steps.append(QStringLiteral("rtc store=%1 uid=%2").arg(StoreService::instance().uid(),
                                                               AuthDataProvider::instance().uid()));
    };
    hooks.resetOnChosenSignOut = [&] { steps.append(QStringLiteral("reset uid=%1").arg(AuthDataProvider::instance().uid())); };

    ProviderSession::signOut(SignOutReason::takenOver, hooks);
    EXPECT_EQ(steps, (QStringList{"rtc store= uid=10001"}));
    EXPECT_TRUE(AuthDataProvider::instance().uid().isEmpty());
    EXPECT_FALSE(AuthDataProvider::instance().isCurrentUid("10001"));
    // The waiting save went to the leaving user's folder before the store let go of it.
    zeph::StoreRunner::waitForWrites();
    QFile file(m_dir.filePath("data/wendro/10001/voice/v2.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(json_qt::parse(QString::fromUtf8(file.readAll())), (Json{{"u1", "true,0.250"}}));

    steps.clear();
    ProviderSession::signIn("10001", "sig-10001");
    ProviderSession::signOut(SignOutReason::byChoice, hooks);
    EXPECT_EQ(steps, (QStringList{"rtc store= uid=10001", "reset uid="}));
    // The user cache outlives sign-out.
    EXPECT_TRUE(zeph::UserDataProvider::instance().assembleUser(""));
    EXPECT_EQ(&zeph::UserDataProvider::instance(), &zeph::UserDataProvider::instance());
}

TEST_F(ProviderSessionTest, AVolumeChangedWhileSignedOutNeverReachesTheNextUser)
{
    timing::ScopedTimeScale scale(0.01);
    ProviderSession::signOut(SignOutReason::byChoice);
    zeph::UserVoiceProvider::instance().updateUserVoice("stray", true, 0.9);
    ProviderSession::signIn("10003", "sig-10003");
    EXPECT_FALSE(zeph::UserVoiceProvider::instance().hasPendingSave());
    StoreService::instance().flushAll(); // writes whatever is still waiting
    EXPECT_FALSE(QFile::exists(m_dir.filePath("data/wendro/10003/voice/v2.json")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("data/wendro/voice/v2.json")));
    EXPECT_FALSE(zeph::UserVoiceProvider::instance().hasUserVoiceConfig("stray"));
}

} // namespace
