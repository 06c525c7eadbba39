#include "ui/pages/chat/send_bar/counting_membership.h"
#include "ui/pages/area/area_setting/area_setting.h"
#include "ui/pages/chat/send_bar/message_actions_mixin.h"

#include "data/data/area/area_data_provider.h"
#include "data/data/account/settings_provider.h"
#include "data/data/provider_test_support.h"
#include "etc/api/api_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_detail_basic/area_detail_basic_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "bloc/bloc_observer.h"
#include "logic/bloc/permission/permission_bloc.h"
#include "logic/bloc/user/current_user_source.h"
#include "timing/durations.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/buttons/button.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/area_setting/area_base_info_mixin.h"
#include "ui/pages/area/area_setting/area_change_name_wrapper.h"
#include "ui/pages/area/area_setting/area_role_basic_info.h"
#include "ui/pages/area/area_setting/area_setting_banner_image.h"
#include "ui/pages/area/area_setting/base_info.h"
#include "ui/pages/area/area_setting/change_area_name.h"
#include "ui/pages/area/area_setting/change_identity_name.h"
#include "ui/pages/area/area_setting/identity.h"
#include "ui/pages/area/area_setting/permission.h"
#include "ui/pages/area/area_setting/permission_item.h"
#include "ui/pages/area/area_setting/permission_list.h"
#include "ui/pages/area/area_setting/permission_setting_empty.h"
#include "ui/pages/area/small_views/float_save.h"
#include "uikit/value_controls/customer_switch.h"
#include "ui/widgets/image_crop/update_image_content.h"
#include "ui/widgets/user/application_view_sources.h"
#include "support/widget_input.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

const QString kUploadAvatar = QStringLiteral("/v1/upload/getAreaAvatarPreSignUrl");
const QString kUploadBanner = QStringLiteral("/v1/upload/getAreaBannerPreSignUrl");
const QString kSavePrivileges = QStringLiteral("/client/v1/area/v1/areaSettings/v1/editRolePrivilege");
const QString kRenameRole = QStringLiteral("/client/v1/area/v1/areaSettings/v1/editAreaRoleName");
const QString kRenameArea = QStringLiteral("/client/v1/area/v1/areaSettings/v1/editAreaName");

/// Types `text` one user-perceived character per key event.
void retype(ui::UnderLineInput *input, const QString &text)
{
    input->field()->selectAll();
    QTest::keyClick(input->field(), Qt::Key_Delete);
    test_support::typeGraphemes(input->field(), text);
}

/// Counts the refreshes of the user's area list.
class AreaListRefreshes final : public bloc::BlocObserver {
public:
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &event) override
    {
        if (const auto *areas = event.as<MyAreasEvent>(); areas && std::holds_alternative<MyAreasFetchAreaList>(*areas)) {
            ++count;
        }
    }
    int count = 0;
};

class AreaSettingTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        installApplicationViewSources(SessionContext::application());
        m_window.resize(1100, 800);
        m_window.show();
    }
    void TearDown() override
    {
        AreaBaseInfoMixin::setPickFileForTest({});
        delete m_page;
        if (m_bloc) {
            m_bloc->close();
            m_bloc.reset();
        }
        m_nav.reset();
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }

    /// Opens area 20001's settings as `uid`.
    void open(const QString &uid)
    {
        signIn(uid);
        m_nav = std::make_unique<NavBloc>(SessionContext::application());
        m_nav->add(NavChanged{QStringLiteral("/area/setting?areaId=20001")});
        m_bloc = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
        m_bloc->add(AreaInit{});
        ASSERT_TRUE(waitFor([&] { return !m_bloc->state().channelList.isEmpty() && !m_bloc->state().roles.isEmpty(); }));
        m_page = new AreaSetting(*m_bloc, *m_nav,
                                 AreaSetting::Dependencies{.myAreas = [this] { return &m_areas; }, .user = &m_user,
                                                           .membership = m_membership},
                                 &m_window);
        m_page->resize(1000, 760);
        m_page->show();
    }
    [[nodiscard]] Identity *identity() const { return m_page->findChild<Identity *>(); }
    [[nodiscard]] PermissionList *list() const
    {
        auto *permission = m_page->findChild<Permission *>();
        return permission ? permission->list() : nullptr;
    }
    /// Chooses a role and the "权限" tab, and waits for its items.
    void showPermissions(const QString &roleId)
    {
        identity()->chooseRole(roleId);
        ASSERT_TRUE(waitFor([&] {
            return m_page->permissionBloc()->state().role.id == roleId && m_page->permissionBloc()->previousPermissionState()
                && m_page->permissionBloc()->previousPermissionState()->role.id == roleId;
        }));
        identity()->chooseTab(1);
        ASSERT_EQ(identity()->tab(), 1);
    }
    [[nodiscard]] QStringList shownItemKeys() const
    {
        QStringList keys;
        if (PermissionList *shown = list()) {
            const PermissionState &state = m_page->permissionBloc()->state();
            for (PermissionItem *item : shown->items()) {
                for (const AreaPermissionItem &entry : state.permission) {
                    if (entry.id == item->props().id) {
                        keys << entry.key;
                    }
                }
            }
        }
        return keys;
    }
    void toggle(const QString &key)
    {
        for (const AreaPermissionItem &entry : m_page->permissionBloc()->state().permission) {
            if (entry.key == key) {
                PermissionItem *item = list()->item(entry.id);
                ASSERT_NE(item, nullptr) << key.toStdString();
                ASSERT_NE(item->toggle(), nullptr) << key.toStdString();
                QTest::mouseClick(item->toggle(), Qt::LeftButton);
                return;
            }
        }
        FAIL() << "no item " << key.toStdString();
    }
    template <class T>
    [[nodiscard]] T *dialogContent() const
    {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible()) {
                return found;
            }
        }
        return nullptr;
    }

    /// As in the client, the settings provider outlives every page: a refresh a page started may
    /// still be waiting for its answer when the test ends.
    static SettingsProvider &settings()
    {
        static SettingsProvider provider;
        return provider;
    }

    timing::ScopedTimeScale m_scale{0.01};
    CurrentUserSource m_user{settings()};
    /// What the rename offers a non-member; none unless a test gives one.
    std::shared_ptr<MembershipDialog> m_membership;
    MyAreasBloc m_areas{SessionContext::application(), QString()};
    std::unique_ptr<NavBloc> m_nav;
    std::unique_ptr<AreaBloc> m_bloc;
    QPointer<AreaSetting> m_page;
    QWidget m_window;
};

TEST_F(AreaSettingTest, MenuAndFirstPageFollowTheLevelAndTheBanPrivilege)
{
    struct Case {
        const char *uid;
        std::optional<SelectedMenu> first;
        QStringList entries;
    };
    const QStringList member{"返回", "域设置", "身份组", "成员管理", "成员"};
    const Case cases[] = {
        {"10001", SelectedMenu::baseInfo, {"返回", "域设置", "基本信息", "身份组", "成员管理", "成员", "封禁", "删除域"}},
        {"10002", SelectedMenu::identity, member},
        {"10003", SelectedMenu::identity, member},
        // A tourist reaching the route finds only the way back.
        {"10016", std::nullopt, {"返回"}},
    };
    for (const Case &c : cases) {
        open(c.uid);
        EXPECT_EQ(m_page->selected(), c.first) << c.uid;
        EXPECT_EQ(m_page->menuEntries(), c.entries) << c.uid;
        delete m_page;
        m_bloc->close();
        m_bloc.reset();
        AreaDataProvider::instance().resetForTest();
        resetProviders();
    }
}

TEST_F(AreaSettingTest, UnsavedEditsLockEntriesBackRolesAndTabsUntilToggledBack)
{
    open("10001");
    m_page->choose(SelectedMenu::identity);
    ASSERT_NE(identity(), nullptr);
    showPermissions("admin");
    ASSERT_NE(list(), nullptr);
    QTest::mouseClick(list()->saveBar()->editButton(), Qt::LeftButton);
    ASSERT_TRUE(m_page->permissionBloc()->state().isEditing());
    toggle("TOP_MESSAGE");
    ASSERT_TRUE(waitFor([&] { return m_nav->state().isLock; }));

    const qint64 shakes = m_nav->state().shakeTime;
    auto refused = [&](const char *what) {
        EXPECT_TRUE(waitFor([&] { return m_nav->state().shakeTime != shakes || m_nav->state().lockResult == NavBloc::kLockWarning; }))
            << what;
        EXPECT_EQ(m_nav->state().lockResult, NavBloc::kLockWarning) << what;
    };
    m_page->choose(SelectedMenu::baseInfo);
    refused("menu entry");
    EXPECT_EQ(m_page->selected(), SelectedMenu::identity);
    m_page->chooseDelete();
    EXPECT_EQ(m_page->selected(), SelectedMenu::identity);
    m_page->back();
    ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy() && !m_nav->isBusy(); }));
    EXPECT_TRUE(m_nav->state().route.startsWith("/area/setting")) << "back refused";
    identity()->chooseRole("senior");
    identity()->chooseTab(0);
    EXPECT_EQ(m_page->permissionBloc()->state().role.id, "admin");
    EXPECT_EQ(identity()->tab(), 1);
    refused("role and tab");

    // Switching the item back is no change: the lock goes with the next state.
    toggle("TOP_MESSAGE");
    ASSERT_TRUE(waitFor([&] { return !m_nav->state().isLock; }));
    m_page->choose(SelectedMenu::baseInfo);
    EXPECT_EQ(m_page->selected(), SelectedMenu::baseInfo);
}

TEST_F(AreaSettingTest, SaveUnlocksOnlyAfterTheServiceAgreedAndKeepsTheItemsAcrossRoleSwitches)
{
    open("10001");
    m_page->choose(SelectedMenu::identity);
    showPermissions("admin");
    QTest::mouseClick(list()->saveBar()->editButton(), Qt::LeftButton);
    toggle("TOP_MESSAGE");
    ASSERT_TRUE(waitFor([&] { return m_nav->state().isLock; }));

    // Someone else's signature: refused with the service's message, edits and lock kept.
    http_api::ApiBase::setHooks({.onApiResponseToast = &ApiService::onApiResponseToast});
    signIn("10003");
    QTest::mouseClick(list()->saveBar()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_toasts.join(',').contains("只有域主可以修改身份组权限"); })) << m_toasts.join(',').toStdString();
    EXPECT_TRUE(m_page->permissionBloc()->state().isEditing());
    EXPECT_TRUE(m_nav->state().isLock);
    EXPECT_TRUE(shownItemKeys().contains("TOP_MESSAGE"));

    signIn("10001");
    QTest::mouseClick(list()->saveBar()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !m_nav->state().isLock && !m_page->permissionBloc()->state().isEditing(); }));
    EXPECT_EQ(list()->saveBar()->editButton()->labelProps().text, "编辑权限");

    showPermissions("senior");
    identity()->chooseTab(0);
    showPermissions("admin");
    ASSERT_TRUE(waitFor([&] { return list() && !list()->items().isEmpty(); }));
    PermissionItem *top = nullptr;
    for (const AreaPermissionItem &entry : m_page->permissionBloc()->state().permission) {
        if (entry.key == "TOP_MESSAGE") {
            top = list()->item(entry.id);
        }
    }
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->marked()) << "the saved item came back from the service";
}

TEST_F(AreaSettingTest, WhatEachLevelSeesOfARolesItems)
{
    // A guest sees the admin's active items with marks and no save bar.
    open("10002");
    ASSERT_NE(identity(), nullptr);
    showPermissions("admin");
    EXPECT_EQ(shownItemKeys(), (QStringList{"DISABLE_TEXT", "DISABLE_VOICE", "MOVE_MEMBER", "MOVE_VOICE"}));
    for (PermissionItem *item : list()->items()) {
        EXPECT_TRUE(item->marked());
    }
    EXPECT_EQ(list()->saveBar(), nullptr);
    // The tourist role has no "权限": choosing it goes back to its basic information.
    identity()->chooseRole("tourist");
    ASSERT_TRUE(waitFor([&] { return identity()->tab() == 0; }));
    EXPECT_TRUE(identity()->permissionTab()->isHidden());
    ASSERT_NE(qobject_cast<AreaRoleBasicInfo *>(identity()->content()), nullptr);
    EXPECT_EQ(qobject_cast<AreaRoleBasicInfo *>(identity()->content())->renameButton(), nullptr) << "only the owner renames";
    identity()->chooseRole("member");
    ASSERT_TRUE(waitFor([&] { return !identity()->permissionTab()->isHidden(); }));
    EXPECT_EQ(identity()->tab(), 0);
    // A role the guest holds nothing of shows "暂无权限".
    showPermissions("member");
    ASSERT_TRUE(waitFor([&] { return m_page->findChild<Permission *>()->empty() != nullptr; }));

    // The owner on the guest role: every item but the hidden member-management one, with
    // switches once editing.
    delete m_page;
    m_bloc->close();
    m_bloc.reset();
    AreaDataProvider::instance().resetForTest();
    resetProviders();
    open("10001");
    m_page->choose(SelectedMenu::identity);
    showPermissions("member");
    EXPECT_EQ(shownItemKeys().size(), 12);
    EXPECT_FALSE(shownItemKeys().contains("MANAGE_ROLE_MEMBER"));
    QTest::mouseClick(list()->saveBar()->editButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !list()->items().isEmpty() && list()->items().first()->toggle(); }));
    EXPECT_FALSE(shownItemKeys().contains("MANAGE_ROLE_MEMBER"));
}

TEST_F(AreaSettingTest, RenamingTheAreaAndARoleKeepsTheNameRules)
{
    open("10001");
    auto *info = m_page->findChild<BaseInfo *>();
    ASSERT_NE(info, nullptr);
    QTest::mouseClick(info->renameButton(), Qt::LeftButton);
    ChangeAreaName *dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = dialogContent<ChangeAreaName>()) != nullptr; }));
    EXPECT_EQ(dialog->input()->text(), "测试区域");
    retype(dialog->input(), "   ");
    EXPECT_TRUE(dialog->saveButton()->isUnavailable());
    QTest::keyClick(dialog->input()->field(), Qt::Key_Return);
    // Twenty emoji sequences are twenty characters; a twenty-first is not taken.
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    retype(dialog->input(), family.repeated(21));
    EXPECT_EQ(dialog->input()->text(), family.repeated(20));
    EXPECT_FALSE(dialog->saveButton()->isUnavailable());
    retype(dialog->input(), "  新名字 ");
    auto refreshes = std::make_shared<AreaListRefreshes>();
    bloc::setObserver(refreshes);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().areaName == "新名字"; }));
    EXPECT_TRUE(waitFor([&] { return refreshes->count >= 1; })) << "the area list learns the new name";
    bloc::setObserver(nullptr);
    EXPECT_EQ(count(kRenameArea), 1);
    EXPECT_EQ(m_service.lastRequest(kRenameArea)->json()["name"], "新名字");
    ASSERT_TRUE(waitFor([&] { return dialogContent<ChangeAreaName>() == nullptr; }));

    // A role: trailing blanks are not sent, and the row shows the new name at once.
    m_page->choose(SelectedMenu::identity);
    identity()->chooseRole("admin");
    ASSERT_TRUE(waitFor([&] {
        auto *basic = qobject_cast<AreaRoleBasicInfo *>(identity()->content());
        return basic && basic->roleId() == "admin" && basic->renameButton();
    }));
    auto *basic = qobject_cast<AreaRoleBasicInfo *>(identity()->content());
    ASSERT_TRUE(waitFor([&] { return basic->renameButton()->labelProps().text == "更改名称"; })) << "10001 is a member";
    QTest::mouseClick(basic->renameButton(), Qt::LeftButton);
    ChangeIdentityName *rename = nullptr;
    ASSERT_TRUE(waitFor([&] { return (rename = dialogContent<ChangeIdentityName>()) != nullptr; }));
    EXPECT_EQ(rename->input()->text(), "管理员");
    retype(rename->input(), "一二三四五六七八九十多");
    EXPECT_EQ(rename->input()->text(), "一二三四五六七八九十");
    retype(rename->input(), "  ");
    EXPECT_TRUE(rename->saveButton()->isUnavailable());
    retype(rename->input(), "版主  ");
    QTest::mouseClick(rename->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] {
        for (ui::BoxedText *name : identity()->roleNames()) {
            if (name->labelProps().text == "版主") {
                return true;
            }
        }
        return false;
    }));
    EXPECT_EQ(m_service.lastRequest(kRenameRole)->json()["name"], "版主");
    EXPECT_EQ(basic->nameText()->props().text, "版主");
}

// An owner who is not a member is offered the membership instead of the rename dialog.
TEST_F(AreaSettingTest, AnOwnerWithoutMembershipIsOfferedItInsteadOfTheRename)
{
    auto membership = std::make_shared<CountingMembership>();
    m_membership = membership;
    m_service.data()["users"]["10001"]["personRole"] = "NORMAL";
    open("10001");
    m_page->choose(SelectedMenu::identity);
    ASSERT_TRUE(waitFor([&] {
        auto *basic = qobject_cast<AreaRoleBasicInfo *>(identity()->content());
        return basic && basic->renameButton() && basic->renameButton()->labelProps().text == "认证公民更改名称";
    }));
    QTest::mouseClick(qobject_cast<AreaRoleBasicInfo *>(identity()->content())->renameButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return membership->shown == 1; }));
    EXPECT_EQ(dialogContent<ChangeIdentityName>(), nullptr);
    EXPECT_EQ(count(kRenameRole), 0);
}

TEST_F(AreaSettingTest, PicturesAreCheckedBeforeAnythingIsSent)
{
    open("10001");
    auto *info = m_page->findChild<BaseInfo *>();
    ASSERT_NE(info, nullptr);
    QTemporaryDir dir;
    auto file = [&](const QString &name, const QByteArray &bytes) {
        QFile out(dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    };
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(400, 300, QImage::Format_RGB32).save(&buffer, "PNG");
    }
    const struct {
        QString path;
        QString toast;
    } refusals[] = {
        {file("big.png", QByteArray(10'000'000, 'x')), AreaBaseInfoMixin::kTooLarge},
        {file("a.tiff", png), AreaBaseInfoMixin::kUnsupportedType},
        {file("broken.png", QByteArray("not a picture")), AreaBaseInfoMixin::kUndecodable},
    };
    for (const auto &refusal : refusals) {
        AreaBaseInfoMixin::setPickFileForTest([path = refusal.path](QWidget *) -> QCoro::Task<std::optional<QString>> { co_return path; });
        m_toasts.clear();
        QTest::mouseClick(info->avatarButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return m_toasts.contains(QStringLiteral("error ") + refusal.toast); }))
            << refusal.path.toStdString() << m_toasts.join(',').toStdString();
        EXPECT_EQ(dialogContent<UpdateImageContent>(), nullptr);
    }

    // Capitals pass; the crop of the banner reaches the area's holder, which uploads it.
    const QString banner = file("BANNER.PNG", png);
    AreaBaseInfoMixin::setPickFileForTest([banner](QWidget *) -> QCoro::Task<std::optional<QString>> { co_return banner; });
    QTest::mouseClick(info->bannerButton(), Qt::LeftButton);
    UpdateImageContent *crop = nullptr;
    ASSERT_TRUE(waitFor([&] { return (crop = dialogContent<UpdateImageContent>()) != nullptr; }));
    EXPECT_EQ(crop->props().cropSize, QSizeF(326, 195));
    EXPECT_EQ(crop->props().imageSize, QSize(400, 300));
    EXPECT_EQ(count(kUploadAvatar) + count(kUploadBanner), 0) << "nothing was sent for the refused files";
    QTest::mouseClick(crop->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return count(kUploadBanner) == 1; }));
}

TEST(UpdateImageContentTest, CropFollowsDragAndZoomWithinThePicture)
{
    UpdateImageContentProps props{.sourcePath = "/in/p.png", .imageSize = QSize(400, 300), .preview = QImage(200, 150, QImage::Format_RGB32)};
    UpdateImageContent content(props);
    const double fit = 326.0 / 300.0;
    ImageCropperConfig config = content.config();
    EXPECT_DOUBLE_EQ(config.scale, fit);
    EXPECT_EQ(config.viewSize, QSizeF(326, 326));
    EXPECT_NEAR(config.offset.width(), (400 * fit - 326) / 2, 1e-9) << "starts centred";
    EXPECT_DOUBLE_EQ(config.offset.height(), 0);

    content.dragBy(QPointF(1000, 1000));
    EXPECT_DOUBLE_EQ(content.config().offset.width(), 0) << "the picture always covers the crop";
    content.dragBy(QPointF(-1000, -1000));
    EXPECT_NEAR(content.config().offset.width(), 400 * fit - 326, 1e-9);

    struct Case {
        double asked;
        double zoom;
    };
    for (const Case c : {Case{1.52, 1.52}, Case{5, 2}, Case{0.2, 1}, Case{1.26, 1.26}}) {
        content.setZoom(c.asked);
        EXPECT_NEAR(content.zoom(), c.zoom, 1e-9) << c.asked;
        EXPECT_NEAR(content.config().scale, fit * c.zoom, 1e-9) << c.asked;
        const QRectF picture = content.pictureRect();
        EXPECT_TRUE(picture.contains(content.cropRect())) << c.asked;
    }
}

TEST(AreaSettingBannerImageTest, BannerTextPicksHowItIsShown)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    }
    const struct {
        QString banner;
        AreaSettingBannerImage::Shown shown;
    } cases[] = {
        {"https://example.invalid/b.png", AreaSettingBannerImage::Shown::web},
        {"data:image/png;base64," + QString::fromLatin1(png.toBase64()), AreaSettingBannerImage::Shown::data},
        {"data:image/png;base64,bm90IGEgcGljdHVyZQ==", AreaSettingBannerImage::Shown::fallback},
        {"upload/3.png", AreaSettingBannerImage::Shown::fallback},
        {"", AreaSettingBannerImage::Shown::fallback},
    };
    for (const auto &c : cases) {
        AreaSettingBannerImage image(c.banner, nullptr, installApplicationViewSources(SessionContext::application()).images);
        EXPECT_EQ(image.shown(), c.shown) << c.banner.left(40).toStdString();
    }
    EXPECT_EQ(AreaSettingBannerImage::webAddress("http://cdn.invalid/b.png"), "https://cdn.invalid/b.png");
    EXPECT_EQ(AreaSettingBannerImage::webAddress("http://127.0.0.1:8080/b.png"), "http://127.0.0.1:8080/b.png");
}

} // namespace
