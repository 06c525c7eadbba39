#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "etc/network/connectivity_monitor.h"
#include "etc/network/network_detecter.h"
#include "etc/network/network_service.h"
#include "logging/logger.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_setting_banned/area_setting_banned_bloc.h"
#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "uikit/inputs/sms_code_single_input.h"
#include "ui/pages/area/area_setting/area_deleting_content.h"
#include "ui/pages/area/area_setting/area_setting_banned.h"
#include "ui/pages/area/area_setting/banned.h"
#include "ui/pages/area/area_setting/banned_filer_bar.h"
#include "ui/pages/area/area_setting/banned_list.h"
#include "ui/pages/area/area_setting/cancel_banned_content.h"
#include "ui/pages/area/area_setting/member_filter_bar.h"
#include "ui/pages/area/area_setting/member_info.h"
#include "ui/pages/area/area_setting/member_list.h"
#include "ui/pages/area/area_setting/member_list_item.h"
#include "ui/pages/area/area_setting/member_setting_menu.h"
#include "ui/pages/area/area_setting/ownership_transfer_content.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QLabel>
#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::flushPosted;
using test_support::runTask;
using test_support::waitFor;

namespace {

const QString kSearch = QStringLiteral("/client/v1/area/v1/areaSettings/v1/searchAreaMember");
const QString kSendSms = QStringLiteral("/client/v1/sms/v1/sendSmsCode");

QList<AreaRole> testRoles()
{
    return {{"owner", "区主", 16}, {"senior", "高级管理员", 8}, {"admin", "管理员", 4}, {"member", "成员", 2}, {"tourist", "游客", 1}};
}

AreaState stateOf(int level, QStringList keys)
{
    AreaState state;
    state.id = "20001";
    state.level = level;
    state.privilegeKeys = std::move(keys);
    state.roles = testRoles();
    return state;
}

const QStringList kAllKeys = {"DISABLE_TEXT", "DISABLE_VOICE", "BLOCK_MEMBER", "MANAGE_ROLE_MEMBER"};

TEST(MemberSettingMenu, EntriesFollowLevelKeysAndOwnership)
{
    struct Case {
        const char *name;
        AreaState state;
        MemberSettingMenuInputs inputs;
        QStringList expected;
    };
    const Case cases[] = {
        {"own row", stateOf(16, kAllKeys), {.uid = "10001", .isSelf = true, .memberLevel = 16}, {"个人资料"}},
        {"owner on a guest",
         stateOf(16, kAllKeys),
         {.uid = "10002", .memberLevel = 2},
         {"个人资料", "私信", "-", "禁言", "静音", "封禁", "-", "身份组[高级管理员|管理员|成员|游客]", "-", "所有权转让"}},
        {"muted guest", stateOf(16, kAllKeys), {.uid = "10002", .memberLevel = 2, .voiceBanEnd = 5, .textBanEnd = 9},
         {"个人资料", "私信", "-", "取消禁言", "取消静音", "封禁", "-", "身份组[高级管理员|管理员|成员|游客]", "-", "所有权转让"}},
        {"equal level", stateOf(8, kAllKeys), {.uid = "10002", .memberLevel = 8}, {"个人资料", "私信", "-", "-", "-"}},
        {"no keys", stateOf(8, {}), {.uid = "10002", .memberLevel = 2}, {"个人资料", "私信", "-", "-", "-"}},
        {"senior admin", stateOf(8, kAllKeys), {.uid = "10002", .memberLevel = 2},
         {"个人资料", "私信", "-", "禁言", "静音", "封禁", "-", "身份组[管理员|成员|游客]", "-"}},
        {"admin on a guest", stateOf(4, {"DISABLE_TEXT", "DISABLE_VOICE"}), {.uid = "10016", .memberLevel = 2},
         {"个人资料", "私信", "-", "禁言", "静音", "-", "-"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(entryNames(memberSettingMenuEntries(c.state, c.inputs, {}, {})), c.expected) << c.name;
    }
}

TEST(MemberListItem, NameColoursFollowMembershipHoverAndPress)
{
    using app_theme::AppColors;
    EXPECT_EQ(MemberListItem::nameColour(true, false, true), AppColors::memberNameHover) << "a VIP keeps its colour pressed";
    EXPECT_EQ(MemberListItem::nameColour(true, false, false), AppColors::memberName);
    EXPECT_EQ(MemberListItem::nameColour(false, true, false), AppColors::textHighlight);
    EXPECT_EQ(MemberListItem::nameColour(false, true, true), AppColors::textSecondary);
    EXPECT_EQ(MemberListItem::nameColour(false, false, false), AppColors::textSecondary);
}

class AreaAdminTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        installApplicationViewSources(SessionContext::application());
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) { m_logs << record.message; });
        m_window.resize(1100, 800);
        m_window.show();
    }
    void TearDown() override
    {
        delete m_page;
        delete m_members;
        if (m_area) {
            m_area->close();
            m_area.reset();
        }
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }

    void openArea(const QString &uid)
    {
        signIn(uid);
        m_area = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
        m_area->add(AreaInit{});
        ASSERT_TRUE(waitFor([&] { return !m_area->state().roles.isEmpty() && m_area->state().level > 1; }));
    }

    /// The members page of 20001 as `uid`, loaded.
    void openMembers(const QString &uid, MemberInfo::Dependencies dependencies = {})
    {
        openArea(uid);
        m_members = new AreaSettingMemberBloc("20001", AuthDataProvider::instance());
        m_members->add(AreaSettingMemberSearch{});
        m_page = new MemberInfo(*m_area, *m_members, std::move(dependencies), &m_window);
        m_page->resize(900, 700);
        m_page->show();
        ASSERT_TRUE(waitFor([&] { return m_page->list()->rowCount() > 0; }));
    }

    QList<Json> searches() const
    {
        QList<Json> bodies;
        for (const RecordedRequest &request : requestsTo(kSearch)) {
            bodies << request.json();
        }
        return bodies;
    }

    void typeInto(QWidget *field, const QString &text)
    {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    /// Empties a field as the user does, so its change is reported.
    void erase(QLineEdit *field)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }

    template <class T>
    T *open() const
    {
        return m_window.findChild<T *>();
    }

    QWidget m_window;
    std::unique_ptr<AreaBloc> m_area;
    AreaSettingMemberBloc *m_members = nullptr;
    QPointer<MemberInfo> m_page;
    QStringList m_logs;
};

TEST_F(AreaAdminTest, TheFilterSearchesEachPrefixOnceAClearAndEachRoleChoice)
{
    openMembers("10001");
    EXPECT_EQ(m_page->list()->heading(), QStringLiteral("总成员列表(%1)").arg(m_page->list()->rowCount()));
    const int start = int(searches().size());
    ui::SingleLineSearchBar *field = m_page->filterBar()->searchField();
    typeInto(field->field(), "abc");
    ASSERT_TRUE(waitFor([&] { return searches().size() == start + 3; }));
    QStringList names;
    for (int i = start; i < start + 3; ++i) {
        names << QString::fromStdString(searches()[i]["name"].get<std::string>());
    }
    // The three requests are in flight together, so the service may take them in any order;
    // which answer the list keeps is the holder's own test.
    names.sort();
    EXPECT_EQ(names, QStringList({"a", "ab", "abc"}));
    ASSERT_TRUE(waitFor([&] { return !m_members->isBusy() && m_page->list()->isEmptyShown(); })) << "未找到匹配结果";
    erase(field->field());
    ASSERT_TRUE(waitFor([&] { return searches().size() == start + 4 && !m_members->isBusy(); }));
    EXPECT_EQ(searches().last()["name"], "");
    m_page->filterBar()->setName(QString()); // the clear button's own report
    m_page->filterBar()->chooseRole("admin");
    ASSERT_TRUE(waitFor([&] { return searches().size() == start + 5 && !m_members->isBusy(); }));
    EXPECT_EQ(searches().last()["roles"], Json::array({"admin"}));
    EXPECT_EQ(m_page->list()->rowCount(), 1);
    EXPECT_EQ(m_page->list()->roleNameOf(4), "管理员");
    m_page->filterBar()->chooseRole("");
    ASSERT_TRUE(waitFor([&] { return searches().size() == start + 6 && !m_members->isBusy(); }));
    EXPECT_EQ(searches().last()["roles"], Json::array());
}

TEST_F(AreaAdminTest, ABanThatSucceededAndEveryRoleChoiceReloadTheList)
{
    bool banAnswer = false;
    int changes = 0;
    openMembers("10001", {.changeLevel = [&changes](QString, int, QString, QString) -> QCoro::Task<> {
                              ++changes;
                              co_return;
                          },
                          .ban = [&banAnswer](QWidget *, AreaBloc *, User) -> QCoro::Task<bool> { co_return banAnswer; }});
    const std::optional<Member> guest = [&]() -> std::optional<Member> {
        for (int row = 0; row < m_page->list()->rowCount(); ++row) {
            if (m_page->list()->memberAt(row)->person == "10002") {
                return m_page->list()->memberAt(row);
            }
        }
        return std::nullopt;
    }();
    ASSERT_TRUE(guest);
    runTask(m_page->showMemberMenu(*guest, QPoint(100, 100)));
    ASSERT_NE(findEntry(m_page->shownEntries(), "封禁"), nullptr);
    ASSERT_NE(findEntry(m_page->shownEntries(), "所有权转让"), nullptr);
    int before = int(searches().size());
    m_page->run(MenuCommand::banFromArea, {});
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(searches().size(), before) << "a refused ban reloads nothing";
    banAnswer = true;
    m_page->run(MenuCommand::banFromArea, {});
    ASSERT_TRUE(waitFor([&] { return searches().size() == before + 1; }));
    before = int(searches().size());
    m_page->run(MenuCommand::changeRole, {.id = "admin", .level = 4});
    ASSERT_TRUE(waitFor([&] { return searches().size() == before + 1; }));
    EXPECT_EQ(changes, 1);

    // A row gone while its mutes are looked up shows no menu.
    int shown = 0;
    QObject::connect(m_page, &MemberInfo::menuShown, &m_context, [&shown] { ++shown; });
    runTask(m_page->showMemberMenu(Member{"99999", 2, false}, QPoint(100, 100)));
    EXPECT_EQ(shown, 0);
}

TEST_F(AreaAdminTest, TheBanDialogClosesWithTheOutcome)
{
    openArea("10001");
    User guest;
    guest.uid = "10002";
    guest.name = "好友甲";
    auto banning = [&] { return runTask(showBannedDialog(&m_window, m_area.get(), guest)); };
    // Confirmed as soon as the dialog shows.
    auto confirmOnShow = [&] {
        QTimer::singleShot(0, &m_context, [this] {
            if (auto *dialog = open<Banned>()) {
                auto confirming = dialog->confirm();
            }
        });
    };
    confirmOnShow();
    EXPECT_TRUE(banning());
    EXPECT_EQ(requestsTo("/area/v1/block").size(), 1);
    signIn("10003");
    m_area->close();
    openArea("10003");
    guest.uid = "10016";
    confirmOnShow();
    EXPECT_FALSE(banning()) << "an admin holds no BLOCK_MEMBER";
}

TEST_F(AreaAdminTest, TheBanPageListsUnbansAndKeepsARefusedDialogOpen)
{
    openArea("10001");
    auto *blocked = new AreaSettingBanned(*m_area, installApplicationViewSources(SessionContext::application()).images,
                                          nullptr, &m_window);
    blocked->resize(700, 600);
    blocked->show();
    ASSERT_TRUE(waitFor([&] { return blocked->list()->emptyCaption() == QStringLiteral("暂无封禁成员"); }));
    ASSERT_TRUE(runTask(m_area->onAreaBanned("10002", "20001")));
    blocked->bloc().add(AreaSettingBannedSearch{""});
    ASSERT_TRUE(waitFor([&] { return blocked->list()->countLine() == QStringLiteral("封禁人数(1)"); }));
    ASSERT_EQ(blocked->list()->rows().size(), 1);
    BannedListItem *row = blocked->list()->rows().first();
    EXPECT_FALSE(row->isUnbanIconShown());
    row->setHovered(true);
    EXPECT_TRUE(row->isUnbanIconShown());
    EXPECT_EQ(row->nameColour(), app_theme::AppColors::textHighlight);

    typeInto(blocked->filerBar()->field()->field(), "zz");
    ASSERT_TRUE(waitFor([&] { return blocked->list()->emptyCaption() == QStringLiteral("未找到匹配结果"); }));
    erase(blocked->filerBar()->field()->field());
    ASSERT_TRUE(waitFor([&] { return blocked->list()->countLine() == QStringLiteral("封禁人数(1)"); }));

    // Refused: the dialog and the list stay.
    answer("PATCH", "/client/v1/area/v1/unblock", false, false);
    blocked->showCancelBanned(blocked->list()->rows().first()->user());
    ASSERT_TRUE(waitFor([&] { return open<CancelBannedContent>() != nullptr; }));
    runTask(open<CancelBannedContent>()->confirm());
    ASSERT_TRUE(flushPosted());
    EXPECT_NE(open<CancelBannedContent>(), nullptr);
    EXPECT_EQ(blocked->list()->countLine(), QStringLiteral("封禁人数(1)"));
    ui::DialogRoute::of(open<CancelBannedContent>())->pop();
    ASSERT_TRUE(waitFor([&] { return open<CancelBannedContent>() == nullptr; }));

    m_service.route("PATCH", "/client/v1/area/v1/unblock", [this](const RecordedRequest &) {
        m_service.data()["areaBlocks"]["20001"] = Json::array();
        return envelope(true);
    });
    blocked->showCancelBanned(blocked->list()->rows().first()->user());
    ASSERT_TRUE(waitFor([&] { return open<CancelBannedContent>() != nullptr; }));
    auto confirming = open<CancelBannedContent>()->confirm();
    ASSERT_TRUE(waitFor([&] { return open<CancelBannedContent>() == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return blocked->list()->emptyCaption() == QStringLiteral("暂无封禁成员"); }));
    delete blocked;
}

class SmsFlowTest : public AreaAdminTest {
protected:
    /// The captcha's answers, one per request (none: dismissed).
    QList<std::optional<ui::VerificationCodeRet>> m_captcha;
    CaptchaRunner captcha()
    {
        return [this](QWidget *) -> QCoro::Task<std::optional<ui::VerificationCodeRet>> {
            co_return m_captcha.isEmpty() ? std::nullopt : m_captcha.takeFirst();
        };
    }
};

TEST_F(SmsFlowTest, ACodeFollowsOnlyAPassedCaptchaAndItsCountdownEndsWithTheDialog)
{
    openArea("10001");
    auto *content = new AreaDeletingContent("测试区域", "13800000001", *m_area, nullptr, nullptr, captcha(), &m_window);
    content->show();
    EXPECT_EQ(content->labelText(), "请输入验证码");
    EXPECT_FALSE(content->confirmButton()->isEnabled() && !content->code().isEmpty());
    m_captcha = {std::nullopt, ui::VerificationCodeRet{-1, "t", "r"}};
    runTask(content->requestCode());
    runTask(content->requestCode());
    ASSERT_TRUE(flushPosted());
    EXPECT_TRUE(requestsTo(kSendSms).isEmpty()) << "a dismissed or failed captcha sends nothing";
    EXPECT_TRUE(content->sms().state().isShow);
    EXPECT_TRUE(content->input()->isVisible());

    m_captcha = {ui::VerificationCodeRet{0, "ticket", "rand"}};
    runTask(content->requestCode());
    ASSERT_TRUE(waitFor([&] { return content->sms().state().count >= 0; }));
    EXPECT_EQ(requestsTo(kSendSms).size(), 1);
    EXPECT_TRUE(content->sms().countdownRunning());
    EXPECT_FALSE(content->input()->isGetCodeButtonShown());
    QPointer<SmsBloc> sms = &content->sms();
    delete content;
    EXPECT_TRUE(sms.isNull()) << "the countdown ends with its dialog";
}

class OfflineMonitor final : public ConnectivityMonitor {
public:
    QString currentKind() const override { return QStringLiteral("none"); }
};

class OfflineTools final : public NetworkTools {
public:
    QCoro::Task<std::optional<PingRun>> ping(QString, int) override { co_return PingRun{{{"", "timeout"}}, "0 received"}; }
    QCoro::Task<QString> traceRoute(QString) override { co_return QString(); }
};

TEST_F(SmsFlowTest, WithoutNetworkACodeRequestSaysSoAndStartsNoCountdown)
{
    openArea("10001");
    OfflineMonitor monitor;
    NetworkDetecter::configure(QUrl("https://api.example.invalid"), QUrl("https://public.example.invalid"),
                               std::make_shared<OfflineTools>());
    NetworkService::instance().resetForTest(&monitor);
    NetworkService::instance().init();
    auto *content = new AreaDeletingContent("测试区域", "13800000001", *m_area, nullptr, nullptr, captcha(), &m_window);
    content->show();
    m_captcha = {ui::VerificationCodeRet{0, "ticket", "rand"}};
    runTask(content->requestCode());
    const auto noticed = [&] {
        return std::any_of(m_toasts.begin(), m_toasts.end(), [](const QString &toast) { return toast.contains("网络中断"); });
    };
    const bool shown = waitFor(noticed);
    EXPECT_TRUE(shown) << m_toasts.join('|').toStdString();
    EXPECT_EQ(content->sms().state().count, -1);
    EXPECT_FALSE(content->sms().countdownRunning());
    EXPECT_TRUE(requestsTo(kSendSms).isEmpty());
    delete content;
    NetworkService::instance().resetForTest(nullptr);
    NetworkDetecter::resetForTest();
}

TEST_F(SmsFlowTest, WrongCodesShowTheMessageThenTheWaitTextAndLettersAreNotTaken)
{
    openArea("10001");
    auto *content = new AreaDeletingContent("测试区域", "13800000001", *m_area, nullptr, nullptr, captcha(), &m_window);
    content->show();
    typeInto(content->input()->field(), "12ab34");
    EXPECT_EQ(content->code(), "1234");
    runTask(content->submitCode());
    ASSERT_TRUE(waitFor([&] { return content->labelText() == "验证码错误"; }));
    // A click with a code typed keeps the message; with none it clears it.
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(content->labelText(), "验证码错误");
    erase(content->input()->field());
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitFor([&] { return content->labelText() == "请输入验证码"; }));
    typeInto(content->input()->field(), "111111");
    runTask(content->submitCode());
    runTask(content->submitCode());
    ASSERT_TRUE(waitFor([&] { return content->labelText().startsWith("请于"); })) << content->labelText().toStdString();
    EXPECT_TRUE(content->labelText().endsWith("后再来尝试"));
    delete content;
    for (const QString &line : m_logs + m_toasts + m_reportLabels) {
        EXPECT_FALSE(line.contains("13800000001") || line.contains("111111")) << line.toStdString();
    }
}

TEST_F(SmsFlowTest, ATransferWithTheRightCodeReloadsTheMembersAndNamesTheNewOwner)
{
    openMembers("10001");
    m_page->filterBar()->chooseRole("admin");
    ASSERT_TRUE(waitFor([&] { return m_page->list()->rowCount() == 1; }));
    auto *content = new OwnershipTransferContent("测试区域", "13800000001", "路人乙", "10003", *m_area, m_members,
                                                 nullptr, captcha());
    ui::DialogRoute *route = ui::openBasicDialog(&m_window, [content](ui::DialogRoute &) { return content; });
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(content->labelText(), "验证码");
    const int before = int(searches().size());
    typeInto(content->input()->field(), "123456");
    QTest::keyClick(content->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return m_window.findChild<QWidget *>("ownershipTransferSucceed") != nullptr; }));
    ASSERT_TRUE(waitFor([&] { return open<OwnershipTransferContent>() == nullptr; }));
    ASSERT_TRUE(waitFor([&] { return searches().size() > before && !m_members->isBusy(); }));
    EXPECT_EQ(searches().last()["roles"], Json::array());
    EXPECT_EQ(searches().last()["name"], "");
    EXPECT_EQ(m_service.data()["areas"]["20001"]["owner"], "10003");
    EXPECT_EQ(m_service.data()["areas"]["20001"]["levels"]["10001"], 8) << "the former owner stays as a senior admin";
    for (const QString &line : m_logs + m_reportLabels) {
        EXPECT_FALSE(line.contains("13800000001") || line.contains("123456")) << line.toStdString();
    }
}

} // namespace
