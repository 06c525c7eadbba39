#include "ui/pages/area/channel_setting/channel_setting.h"

#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "timing/durations.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/area_setting/permission_item.h"
#include "ui/pages/area/channel_setting/channel_setting_base_info.h"
#include "ui/pages/area/channel_setting/channel_setting_identity.h"
#include "ui/pages/area/channel_setting/identity_item_check.h"
#include "ui/pages/area/small_views/float_save.h"
#include "uikit/value_controls/customer_switch.h"
#include "ui/widgets/user/channel_setting_member_row.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/widgets/user/channel_setting_select_people.h"

#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

const QString kChatRoute = QStringLiteral("/area/channel/setting?areaId=20001&&channelId=c2");
const QString kVoiceRoute = QStringLiteral("/area/channel/setting?areaId=20001&&channelId=v1");
const QString kHomeRoute = QStringLiteral("/area/channel/setting?areaId=20001&&channelId=home");

TEST(AreaGroupSwitchRule, SwitchingCopiesTheList)
{
    EXPECT_EQ(AreaGroupSwitch::switched({8}, 1, true), (QList<int>{8, 1}));
    EXPECT_EQ(AreaGroupSwitch::switched({8, 1}, 1, true), (QList<int>{8, 1}));
    EXPECT_EQ(AreaGroupSwitch::switched({8, 1}, 8, false), (QList<int>{1}));
    EXPECT_EQ(AreaGroupSwitch::switched({1}, 8, false), (QList<int>{1}));
}

TEST(ChannelSettingBaseInfoRules, SliderIndexAndTooltipOffset)
{
    const QList<GapTextSelector> choices{{"a", 0, "不限"}, {"b", 5, "5秒"}, {"c", 30, "30秒"}};
    EXPECT_EQ(ChannelSettingBaseInfo::indexInSlider(choices, 30), 2);
    EXPECT_EQ(ChannelSettingBaseInfo::indexInSlider(choices, std::nullopt), 0) << "no slow mode counts as 0 seconds";
    EXPECT_EQ(ChannelSettingBaseInfo::indexInSlider(choices, 7), 0) << "no match shows the first choice";
    EXPECT_EQ(ChannelSettingBaseInfo::indexInSlider({}, 7), 0);
    EXPECT_DOUBLE_EQ(ChannelSettingBaseInfo::memberTooltipOffset(50), 0);
    EXPECT_DOUBLE_EQ(ChannelSettingBaseInfo::memberTooltipOffset(100), 283);
}

std::shared_ptr<const User> person(const char *uid, const char *name)
{
    auto user = std::make_shared<User>();
    user->uid = QString::fromUtf8(uid);
    user->name = QString::fromUtf8(name);
    return user;
}

/// Resolves from a fixed list, as the user cache does once it holds everyone.
ChannelSettingSelectPeople::Resolve fixedPeople()
{
    static const QList<std::shared_ptr<const User>> all{person("1", "Alice"), person("2", "alina"), person("3", "Bob"),
                                                        person("4", "好友甲")};
    return [](QStringList ids, QString filter) -> QCoro::Task<ChannelSettingSelectPeople::UserList> {
        ChannelSettingSelectPeople::UserList found;
        for (const QString &id : ids) {
            for (const auto &user : all) {
                if (user->uid == id && (filter.isEmpty() || user->name.toLower().contains(filter.toLower()))) {
                    found.append(user);
                }
            }
        }
        co_return found;
    };
}

TEST(ChannelSettingSelectPeopleTable, PanesSearchAndSelection)
{
    QStringList reported;
    int reports = 0;
    ChannelSettingSelectPeople picker({.selectedIds = {},
                                       .editable = false,
                                       .candidateIds = {"1", "2", "3", "4"},
                                       .onSelectionChanged = [&](const QStringList &ids) {
                                           reported = ids;
                                           ++reports;
                                       },
                                       .showCandidates = false},
                                      fixedPeople(), nullptr, installApplicationViewSources(SessionContext::application()));
    ASSERT_TRUE(waitFor([&] { return picker.isResolved(); }));
    EXPECT_EQ(picker.leftEmptyText(), QStringLiteral("暂无可访问成员"));
    EXPECT_TRUE(picker.candidatePane()->isHidden());

    struct Case {
        const char *name;
        QStringList selected;
        QString search;
        QStringList left, right;
        QString rightEmpty;
    };
    const Case cases[] = {
        {"all candidates", {}, {}, {}, {"1", "2", "3", "4"}, {}},
        {"selected move left", {"3", "1"}, {}, {"3", "1"}, {"2", "4"}, {}},
        {"search ignores case, matches anywhere", {}, QStringLiteral("LI"), {}, {"1", "2"}, {}},
        {"search over Chinese names", {}, QStringLiteral("好友"), {}, {"4"}, {}},
        {"no match", {}, QStringLiteral("zzz"), {}, {}, QStringLiteral("未找到匹配结果")},
        {"cleared search shows all again", {}, {}, {}, {"1", "2", "3", "4"}, {}},
        {"everyone selected", {"1", "2", "3", "4"}, {}, {"1", "2", "3", "4"}, {}, QStringLiteral("暂无可访问成员")},
        {"an id no longer a candidate stays on the left", {"9", "1"}, {}, {"1"}, {"2", "3", "4"}, {}},
    };
    for (const Case &c : cases) {
        picker.setProps({.selectedIds = c.selected,
                         .editable = true,
                         .candidateIds = {"1", "2", "3", "4"},
                         .onSelectionChanged = picker.props().onSelectionChanged,
                         .showCandidates = true});
        picker.setCandidateSearch(c.search);
        ASSERT_TRUE(waitFor([&] { return picker.isResolved(); })) << c.name;
        EXPECT_EQ(picker.leftIds(), c.left) << c.name;
        EXPECT_EQ(picker.rightIds(), c.right) << c.name;
        EXPECT_EQ(picker.rightEmptyText(), c.rightEmpty) << c.name;
    }

    picker.setCandidateSearch({});
    picker.setProps({.selectedIds = {"1"}, .editable = true, .candidateIds = {"1", "2"},
                     .onSelectionChanged = picker.props().onSelectionChanged, .showCandidates = true});
    ASSERT_TRUE(waitFor([&] { return picker.isResolved(); }));
    picker.onAddMember(QStringLiteral("1"));
    EXPECT_EQ(reports, 0) << "adding a selected member reports nothing";
    picker.onAddMember(QStringLiteral("2"));
    EXPECT_EQ(reported, (QStringList{"1", "2"}));
    picker.onRemoveMember(QStringLiteral("1"));
    EXPECT_EQ(reported, QStringList{});
    EXPECT_EQ(picker.props().selectedIds, QStringList{"1"}) << "the owner keeps the selection";

    // The rows: the candidate's menu and icon add, the added side's remove; read-only rows offer neither.
    auto rows = picker.findChildren<ChannelSettingMemberRow *>();
    ASSERT_EQ(rows.size(), 2);
    for (ChannelSettingMemberRow *row : rows) {
        EXPECT_EQ(row->menuEntries(), row->props().addedSide ? (QStringList{"个人资料", "移除访问权限"})
                                                             : (QStringList{"个人资料", "添加访问权限"}));
    }
    ChannelSettingMemberRow readOnly({.addedSide = true, .uid = "1", .user = person("1", "Alice")}, nullptr,
                                     installApplicationViewSources(SessionContext::application()));
    EXPECT_EQ(readOnly.menuEntries(), QStringList{"个人资料"});
}

class ChannelSettingPageTest : public ProviderTest {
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
        delete m_page;
        m_holder.reset();
        if (m_area) {
            m_area->close();
            m_area.reset();
        }
        m_nav.reset();
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }

    /// Opens the route as `uid`, the holder holding nothing (reached by a route).
    void open(const QString &uid, const QString &route)
    {
        signIn(uid);
        m_nav = std::make_unique<NavBloc>(SessionContext::application());
        m_nav->add(NavChanged{QStringLiteral("/area/detail?areaId=20001")});
        m_nav->add(NavChanged{route});
        m_area = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
        m_area->add(AreaInit{});
        ASSERT_TRUE(waitFor([&] { return !m_area->state().channelList.isEmpty() && !m_area->state().roles.isEmpty(); }));
        m_holder = std::make_unique<ChannelSettingBloc>(AuthDataProvider::instance());
        m_page = new ChannelSetting(*m_area, *m_nav, *m_holder, {.route = route, .candidates = [] { return QStringList{"10002", "10003"}; }},
                                    &m_window);
        m_page->resize(1000, 760);
        m_page->show();
    }
    bool loaded() const
    {
        return !m_holder->isBusy() && m_holder->state().channelPermission && !m_holder->state().gapTextSelector.isEmpty();
    }
    void edit()
    {
        ASSERT_TRUE(waitFor([&] { return m_page->saveBar() && m_page->saveBar()->editButton(); }));
        QTest::mouseClick(m_page->saveBar()->editButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return m_holder->state().edit && m_page->saveBar() && m_page->saveBar()->saveButton(); }));
    }
    ui::UnderLineInput *nameInput() const
    {
        auto *base = m_page->findChild<ChannelSettingBaseInfo *>();
        return base ? base->nameInput() : nullptr;
    }
    void retype(ui::UnderLineInput *input, const QString &text)
    {
        input->field()->selectAll();
        QTest::keyClick(input->field(), Qt::Key_Delete);
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, input->field(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    bool saveEnabled() const
    {
        return m_page->saveBar() && m_page->saveBar()->saveButton() && !m_page->saveBar()->saveButton()->isUnavailable();
    }

    timing::ScopedTimeScale m_scale{0.01};
    QWidget m_window;
    std::unique_ptr<NavBloc> m_nav;
    std::unique_ptr<AreaBloc> m_area;
    std::unique_ptr<ChannelSettingBloc> m_holder;
    QPointer<ChannelSetting> m_page;
};

TEST_F(ChannelSettingPageTest, ARouteLoadsItsChannelAndAnUnsavedRenameLocksTheWayBack)
{
    open("10001", kChatRoute);
    ASSERT_TRUE(waitFor([&] { return loaded() && m_holder->state().channel->id == "c2"; }));
    EXPECT_EQ(m_page->menuEntries(), (QStringList{"返回", "基本信息", "私密频道", "删除频道"}));
    ASSERT_TRUE(m_page->saveBar()->editButton());
    edit();
    ASSERT_TRUE(nameInput());
    retype(nameInput(), QStringLiteral("闲聊改名"));
    ASSERT_TRUE(waitFor([&] { return m_nav->state().isLock; }));
    m_page->back();
    ASSERT_TRUE(waitFor([&] { return !m_nav->state().lockResult.isEmpty(); }));
    EXPECT_EQ(m_nav->state().lockResult, QStringLiteral("注意！你尚未保存更改！"));
    EXPECT_EQ(m_nav->state().route, kChatRoute);
    m_page->choose(SelectChannelSettingMenu::permission);
    EXPECT_EQ(m_holder->state().selectChannelSettingMenu, SelectChannelSettingMenu::baseInfo) << "entries go through the lock";

    // 21 characters cannot be saved; the input stops at 20 of its own.
    m_holder->add(ChangeChannelBaseInfo{.name = QString(21, u'名')});
    ASSERT_TRUE(waitFor([&] { return !saveEnabled(); }));
    m_holder->add(ChangeChannelBaseInfo{.name = QStringLiteral("闲聊改名")});
    ASSERT_TRUE(waitFor([&] { return saveEnabled(); }));

    // Refused for 10003: the message shows and state, edits and lock stay.
    m_toasts.clear();
    signIn("10003");
    const ChannelSettingState edited = m_holder->state();
    QTest::mouseClick(m_page->saveBar()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_service.lastRequest("/client/v1/area/v1/areaChannelSettings/v1/edit").has_value() && !m_holder->isBusy(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(m_holder->state(), edited);
    EXPECT_TRUE(m_nav->state().isLock);

    // Saved as the owner: reloaded, unlocked.
    signIn("10001");
    QTest::mouseClick(m_page->saveBar()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return loaded() && !m_holder->state().edit && !m_nav->state().isLock; }));
    EXPECT_EQ(m_holder->state().channel->name, QStringLiteral("闲聊改名"));
    ASSERT_TRUE(waitFor([&] {
        const Channel *row = m_area->state().findChannel(QStringLiteral("c2"));
        return row != nullptr && row->name == QStringLiteral("闲聊改名");
    })) << "the channel list shows the new name";
    m_page->back();
    ASSERT_TRUE(waitFor([&] { return m_nav->state().route == "/area/detail?areaId=20001"; }));
}

TEST_F(ChannelSettingPageTest, WithoutManageChannelNothingIsEditable)
{
    open("10003", kChatRoute);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(m_page->editable());
    EXPECT_EQ(m_page->menuEntries(), QStringList{"返回"});
    EXPECT_FALSE(m_page->findChild<ChannelSettingBaseInfo *>());
    EXPECT_FALSE(m_holder->state().channel) << "nothing loaded for a channel the user may not edit";
    EXPECT_FALSE(m_page->saveBar());
}

TEST_F(ChannelSettingPageTest, TheHomePageOffersOnlyItsBaseInfo)
{
    open("10001", kHomeRoute);
    ASSERT_TRUE(waitFor([&] { return loaded(); }));
    EXPECT_EQ(m_page->menuEntries(), (QStringList{"返回", "基本信息"}));
}

TEST_F(ChannelSettingPageTest, ThePasswordTakesDigitsOnlyAndHoldsTheSaveUntilTyped)
{
    open("10001", kVoiceRoute);
    ASSERT_TRUE(waitFor([&] { return loaded(); }));
    m_page->choose(SelectChannelSettingMenu::permission);
    ASSERT_TRUE(waitFor([&] { return m_page->findChild<ChannelSettingIdentity *>(); }));
    edit();
    auto *identity = m_page->findChild<ChannelSettingIdentity *>();
    ASSERT_TRUE(identity->passwordItem() && identity->passwordItem()->toggle());
    QTest::mouseClick(identity->passwordItem()->toggle(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return identity->passwordInput(); }));
    EXPECT_FALSE(saveEnabled()) << "the switch is on and no digits typed";
    EXPECT_EQ(identity->passwordInput()->field()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(identity->passwordInput()->field(), QStringLiteral("12a3b4"));
    ASSERT_TRUE(waitFor([&] { return m_holder->state().channelPermission->password == "1234"; }));
    ASSERT_TRUE(waitFor([&] { return saveEnabled(); }));
    QTest::keyClicks(identity->passwordInput()->field(), QStringLiteral("567890123456"));
    EXPECT_EQ(m_holder->state().channelPermission->password.size(), 15) << "a sixteenth digit is refused";
    QTest::mouseClick(identity->revealButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return identity->passwordInput() && identity->passwordInput()->field()->echoMode() == QLineEdit::Normal; }));

    // Access on as the owner: the role rows and the picker with its candidate pane.
    QTest::mouseClick(identity->accessItem()->toggle(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return identity->picker() && identity->roleRows().size() == 3; }));
    EXPECT_EQ(identity->memberHeaders(), (QStringList{"已添加的成员:", "添加成员:"}));
    EXPECT_TRUE(m_holder->state().channelPermission->members.isEmpty()) << "the owner starts with no members";
    EXPECT_FALSE(identity->picker()->candidatePane()->isHidden());

    QTest::mouseClick(m_page->saveBar()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return loaded() && !m_holder->state().edit; }));
    EXPECT_EQ(m_service.data()["channelPasswords"]["v1"], "123456789012345");
    EXPECT_EQ(m_holder->state().selectChannelSettingMenu, SelectChannelSettingMenu::permission);
    ASSERT_TRUE(waitFor([&] { return m_page->findChild<ChannelSettingIdentity *>() && m_page->findChild<ChannelSettingIdentity *>()->picker(); }));
    identity = m_page->findChild<ChannelSettingIdentity *>();
    EXPECT_EQ(identity->memberHeaders(), QStringList{"已添加的成员:"}) << "view mode has no candidate header";
    EXPECT_TRUE(identity->picker()->candidatePane()->isHidden());
    EXPECT_FALSE(identity->passwordInput()->field()->echoMode() == QLineEdit::Normal) << "hidden again in view mode";
}

} // namespace
