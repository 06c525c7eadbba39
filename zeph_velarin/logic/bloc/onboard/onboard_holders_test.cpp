#include "logic/bloc/onboard/onboard_holders.h"

#include "data/data/provider_test_support.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "data/data/account/update_avatar_service.h"
#include "service/account/auth_data_provider.h"
#include "service/media/image_service.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

using namespace provider_test;
using namespace std::chrono_literals;

namespace {

class OnboardHoldersTest : public ProviderTest {
protected:
    OnboardHoldersTest() : ProviderTest(ProviderTestOptions{.timeScale = 0.01}) {}
    zeph::AuthDataProvider &auth() { return zeph::AuthDataProvider::instance(); }

    template <class T>
    T run(QCoro::Task<T> task)
    {
        std::optional<T> result;
        QCoro::connect(std::move(task), &m_context, [&](T value) { result = value; });
        EXPECT_TRUE(test_support::waitFor([&] { return result.has_value(); }));
        return result.value_or(T{});
    }

    /// Services whose cache records each address and answers "/cache/<file name>".
    static zeph::AvatarAndNameUpdateCubit::Services cachingTo(QStringList &cached)
    {
        zeph::AvatarAndNameUpdateCubit::Services services;
        services.cacheAvatar = [&cached](QString url) -> QCoro::Task<QString> {
            cached.append(url);
            co_return url.isEmpty() ? QString() : QStringLiteral("/cache/") + QUrl(url).fileName();
        };
        return services;
    }

    QObject m_context;
};

TEST_F(OnboardHoldersTest, ProfileNameRulesLoadingAndSaving)
{
    struct Case {
        QString name;
        bool canSave;
    };
    const QList<Case> cases = {{"", false}, {"   ", false}, {"小明", true}, {"一二三四五六七八九十", true},
                               {"一二三四五六七八九十一", false}, {"👨‍👩‍👧‍👦abcdefghi", true}};
    for (const Case &c : cases) {
        EXPECT_EQ((zeph::AvatarAndNameUpdateInitial{c.name}.canSave()), c.canSave) << c.name.toStdString();
    }

    // A WeChat sign-up whose name the service generated starts from the nickname; its own
    // picture stays (not a default), cached locally.
    m_service.data()["users"]["10001"]["name"] = "u_8812";
    m_service.data()["users"]["10001"]["defaultName"] = true;
    m_service.data()["users"]["10001"]["avatar"] = "https://img.invalid/own.png";
    zeph::AvatarAndNameUpdateInitial initial;
    initial.wxNickName = QStringLiteral("微信昵称");
    initial.wxAvatar = QStringLiteral("https://img.invalid/wx.png");
    initial.forBindingView = true;
    QStringList cached;
    zeph::AvatarAndNameUpdateCubit cubit(auth(), initial, cachingTo(cached));
    auto loading = cubit.onAvatarAndNameUpdate();
    QCoro::connect(std::move(loading), &m_context, [] {});
    ASSERT_TRUE(test_support::waitFor([&] { return !cubit.state().name.isEmpty(); }));
    EXPECT_EQ(cubit.state().name, "微信昵称");
    EXPECT_EQ(cached, QStringList{"https://img.invalid/own.png"});
    EXPECT_EQ(cubit.state().avatarPath, "/cache/own.png");
    EXPECT_FALSE(cubit.state().forBindingView);
    EXPECT_GT(cubit.state().timestamp, 0);

    cubit.onAvatarAndNameUpdateChangeName(QStringLiteral("   "));
    EXPECT_FALSE(run(cubit.onNameSubmit()));
    EXPECT_TRUE(requestsTo("/person/v1/createName").isEmpty());
    cubit.onAvatarAndNameUpdateChangeName(QStringLiteral(" 新名字 "));
    EXPECT_TRUE(run(cubit.onNameSubmit()));
    EXPECT_EQ(m_service.data()["users"]["10001"]["name"], "新名字");

    answer(QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/createName"), false, false);
    EXPECT_FALSE(run(cubit.onNameSubmit()));
}

TEST_F(OnboardHoldersTest, DelayedInvitationCodeIsSubmitted)
{
    bool done = false;
    QCoro::connect(zeph::onDelayedInvitationCodeSubmit(QStringLiteral("AB12CD"), auth().uid(), auth().signature()), &m_context,
                   [&] { done = true; });
    ASSERT_TRUE(test_support::waitFor([&] { return done; }));
    EXPECT_EQ(requestsTo("/v1/submitInviter").last().json().value("inviteCode", ""), "AB12CD");
}

} // namespace

TEST_F(OnboardHoldersTest, TheLoadTakesTheWeChatDefaultsOnlyAfterAWeChatSignIn)
{
    struct Case {
        const char *what;
        bool forBinding;
        bool defaultName;
        bool defaultAvatar;
        QString name;
        QString cachedAddress;
    };
    const Case cases[] = {
        {"phone sign-in keeps the service's defaults", false, true, true, "u_1", "https://img.invalid/own.png"},
        {"WeChat, generated name only", true, true, false, "微信昵称", "https://img.invalid/own.png"},
        {"WeChat, nothing generated", true, false, false, "u_1", "https://img.invalid/own.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        json_qt::Json &user = m_service.data()["users"]["10001"];
        user["name"] = "u_1";
        user["avatar"] = "https://img.invalid/own.png";
        user["defaultName"] = c.defaultName;
        user["defaultAvatar"] = c.defaultAvatar;
        zeph::AvatarAndNameUpdateInitial initial{.wxAvatar = QStringLiteral("https://img.invalid/wx.png"),
                                                 .wxNickName = QStringLiteral("微信昵称"),
                                                 .forBindingView = c.forBinding};
        QStringList cached;
        zeph::AvatarAndNameUpdateCubit cubit(auth(), initial, cachingTo(cached));
        QCoro::connect(cubit.onAvatarAndNameUpdate(), &m_context, [] {});
        ASSERT_TRUE(test_support::waitFor([&] { return cubit.state().timestamp > 0; }));
        EXPECT_EQ(cubit.state().name, c.name);
        EXPECT_EQ(cached, QStringList{c.cachedAddress});
        EXPECT_FALSE(cubit.state().forBindingView);
        EXPECT_TRUE(requestsTo("/person/v1/avatar").isEmpty());
    }
}

TEST_F(OnboardHoldersTest, TheWeChatPictureIsUploadedOnceAndManualUploadsAlternateTheirFiles)
{
    QTemporaryDir sandbox;
    ASSERT_TRUE(sandbox.isValid());
    const QString wxFile = sandbox.filePath("wx.png");
    QImage picture(QSize(300, 240), QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(wxFile));

    zeph::SettingsProvider settings;
    zeph::UpdateAvatarService avatars(zeph::ImageUploadProvider::instance(), settings);
    avatars.setSandboxFolderForTest(sandbox.path());
    zeph::AvatarAndNameUpdateCubit::Services services;
    services.cacheAvatar = [wxFile](QString url) -> QCoro::Task<QString> { co_return url.isEmpty() ? QString() : wxFile; };
    services.uploads = &zeph::ImageUploadProvider::instance();
    services.settings = &settings;
    services.avatars = &avatars;
    services.sandboxFolder = [folder = sandbox.path()]() -> QCoro::Task<QString> { co_return folder; };

    json_qt::Json &user = m_service.data()["users"]["10001"];
    user["defaultAvatar"] = true;
    zeph::AvatarAndNameUpdateCubit cubit(auth(), {.wxAvatar = QStringLiteral("https://img.invalid/wx.png"), .forBindingView = true},
                                         services);
    QList<bool> bindingViews;
    QObject::connect(&cubit, &bloc::BlocBase::stateChanged, &m_context, [&] { bindingViews.append(cubit.state().forBindingView); });
    QCoro::connect(cubit.onAvatarAndNameUpdate(), &m_context, [] {});
    const QString automatic = QDir(sandbox.path()).filePath(zeph::AvatarAndNameUpdateCubit::kAvatarFile);
    ASSERT_TRUE(test_support::waitFor([&] { return cubit.state().avatarPath == automatic; })) << cubit.state().avatarPath.toStdString();
    EXPECT_EQ(requestsTo("/person/v1/avatar").size(), 1) << "the WeChat picture is uploaded once, by itself";
    EXPECT_FALSE(bindingViews.contains(true));

    const auto manual = [&](const QString &expectedFile) {
        QFile::remove(expectedFile);
        const int before = requestsTo("/person/v1/avatar").size();
        const QString shownBefore = cubit.state().avatarPath;
        const zeph::ImageCropperConfig crop{QSizeF(10, 0), 190.0 / 240, QSizeF(190, 190), wxFile};
        QCoro::connect(cubit.userInfoImageManualClipUpdate(crop), &m_context, [] {});
        ASSERT_TRUE(test_support::waitFor([&] { return requestsTo("/person/v1/avatar").size() == before + 1 && cubit.state().avatarPath != shownBefore; }));
        EXPECT_TRUE(QFileInfo(expectedFile).isFile()) << expectedFile.toStdString();
        EXPECT_TRUE(cubit.state().avatarPath.contains(QStringLiteral("/__fake/upload/"))) << "the service's address is shown";
    };
    manual(QDir(sandbox.path()).filePath(zeph::AvatarAndNameUpdateCubit::kAvatarTempFile));
    manual(automatic);
}
