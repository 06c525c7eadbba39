#include "ui/pages/area/create_channel/create_channel.h"
#include "ui/pages/area/create_channel/create_channel_dialog.h"

#include "bloc/bloc_observer.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "etc/api/api_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/create_channel/create_channel_bloc.h"
#include "select/select.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/create_channel/channel_group_selector.h"
#include "ui/pages/area/small_views/channel_type_switcher.h"
#include "ui/pages/chat/messages/first_message/area_grid_list_basic.h"
#include "ui/routes/app_shell_hooks.h"
#include "uikit/title_bar/create_channel_top_title.h"
#include "uikit/value_controls/gradient_slider.h"
#include "support/widget_input.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

class CreatingObserver final : public bloc::BlocObserver {
public:
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &event) override
    {
        if (const auto *area = event.as<AreaEvent>()) {
            if (const auto *creating = std::get_if<ChannelCreating>(area)) {
                sent.append(*creating);
            }
        }
    }
    QList<ChannelCreating> sent;
};

// 19 letters and a family emoji (one user-perceived character of several code points).
const QString kFamilyEmoji = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
const QString kTwenty = QStringLiteral("abcdefghijklmnopqrs") + kFamilyEmoji;

TEST(CreateChannelNames, ValidityFollowsUserPerceivedCharactersAndBlanks)
{
    struct Case {
        QString name;
        bool valid;
        QString sent;
    } const cases[] = {
        {"", false, ""},
        {"   ", false, ""},
        {kTwenty, true, kTwenty},
        {kTwenty + "t", false, ""},
        {"开黑  ", true, "开黑"},
        {"  开黑", true, "  开黑"},
    };
    for (const Case &c : cases) {
        const CreateChannelState state{.name = c.name};
        EXPECT_EQ(!state.nameIsNotValid(), c.valid) << c.name.toStdString();
        if (c.valid) {
            EXPECT_EQ(state.toCreating().name, c.sent) << c.name.toStdString();
        }
    }
}

class CreateChannelTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        bloc::setObserver(m_observer);
        m_bloc = std::make_shared<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
        m_bloc->add(AreaInit{});
        ASSERT_TRUE(waitFor([&] { return m_bloc->state().groupList.size() == 3; }));
        m_window.resize(900, 700);
        m_window.show();
    }
    void TearDown() override
    {
        AreaGridListBasic::showCreateChannelDialog() = {};
        AreaBlocCache::instance().resetForTest();
        m_bloc->close();
        m_bloc.reset();
        bloc::setObserver(nullptr);
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }
    CreateChannel *open(const QString &groupId)
    {
        m_route = showCreateChannelDialog(&m_window, m_bloc.get(), groupId);
        return m_route ? m_route->findChild<CreateChannel *>() : nullptr;
    }
    static CreateChannelBloc *holderOf(CreateChannel *dialog)
    {
        for (QObject *child : ui::DialogRoute::of(dialog)->children()) {
            if (auto *holder = dynamic_cast<CreateChannelBloc *>(child)) {
                return holder;
            }
        }
        return nullptr;
    }
    [[nodiscard]] bool closed() const { return !m_route || !m_route->isOpen(); }

    timing::ScopedTimeScale m_scale{0.01};
    std::shared_ptr<CreatingObserver> m_observer = std::make_shared<CreatingObserver>();
    std::shared_ptr<AreaBloc> m_bloc;
    QWidget m_window;
    QPointer<ui::DialogRoute> m_route;
};

TEST_F(CreateChannelTest, BlankNamesNeitherEnableTheButtonNorEnter)
{
    CreateChannel *dialog = open("g1");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title()->shownText(), "创建频道");
    EXPECT_TRUE(dialog->createButton()->isUnavailable());
    QLineEdit *field = dialog->input()->field();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, "   ");
    EXPECT_TRUE(dialog->createButton()->isUnavailable());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(m_observer->sent.isEmpty());
    // Typing does not rebuild the body; the kind does.
    const int builds = dialog->bodyBuilds();
    QTest::keyClicks(field, "x");
    EXPECT_FALSE(dialog->createButton()->isUnavailable());
    EXPECT_EQ(dialog->bodyBuilds(), builds);
}

TEST_F(CreateChannelTest, TheRequestCarriesTheStateOfTheDialog)
{
    struct Case {
        const char *what;
        bool voice;
        int capacity; // 0: slider untouched
        bool vendorSwitch;
        int vendorTaps;
        std::optional<int> maxMember;
        const char *vender;
    } const cases[] = {
        {"text, voice capacity left behind", false, 20, false, 0, std::nullopt, "TR"},
        {"voice, slider untouched", true, 0, false, 0, 50, "TR"},
        {"voice of 20", true, 20, false, 0, 20, "TR"},
        {"vendor switch off ignores taps", false, 0, false, 1, std::nullopt, "TR"},
        {"vendor switch on, one tap", false, 0, true, 1, std::nullopt, "AG"},
        {"vendor switch on, two taps", false, 0, true, 2, std::nullopt, "TR"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setSwitches({{QStringLiteral("ZEPH_DEV_ENABLED_VENDER"), c.vendorSwitch ? QStringLiteral("true") : QStringLiteral("false")}});
        m_observer->sent.clear();
        CreateChannel *dialog = open("g2");
        ASSERT_NE(dialog, nullptr);
        CreateChannelBloc *holder = holderOf(dialog);
        ASSERT_NE(holder, nullptr);
        QTest::mouseClick(dialog->switcher()->position(1), Qt::LeftButton, {}, dialog->switcher()->position(1)->rect().center());
        EXPECT_TRUE(dialog->voiceSection()->isVisibleTo(dialog));
        if (c.capacity > 0) {
            dialog->slider()->props().onChanged(c.capacity + 0.7);
        }
        if (!c.voice) {
            QTest::mouseClick(dialog->switcher()->position(0), Qt::LeftButton, {}, dialog->switcher()->position(0)->rect().center());
            EXPECT_FALSE(dialog->voiceSection()->isVisibleTo(dialog));
        }
        for (int tap = 0; tap < c.vendorTaps; ++tap) {
            QTest::mouseClick(dialog->title(), Qt::LeftButton, {}, QPoint(10, 10));
        }
        EXPECT_EQ(dialog->title()->shownText(), c.vendorSwitch ? QString::fromLatin1(c.vender) : QStringLiteral("创建频道"));
        test_support::typeText(dialog->input()->field(), "  开黑  ");
        QTest::keyClick(dialog->input()->field(), Qt::Key_Return);
        ASSERT_TRUE(closed());
        ASSERT_EQ(m_observer->sent.size(), 1);
        const ChannelCreating &sent = m_observer->sent.first();
        EXPECT_EQ(sent.name, "  开黑");
        EXPECT_EQ(sent.groupId, "g2");
        EXPECT_EQ(sent.type, c.voice ? "VOICE" : "TEXT");
        EXPECT_EQ(sent.maxMember, c.maxMember);
        EXPECT_EQ(sent.vender, QString::fromLatin1(c.vender));
        EXPECT_FALSE(sent.secret);
        EXPECT_TRUE(sent.accessibleRoles.isEmpty());
        EXPECT_TRUE(sent.accessibleMembers.isEmpty());
    }
}

TEST_F(CreateChannelTest, AVoiceChannelReachesTheServiceAndItsGroup)
{
    CreateChannel *dialog = open("g1");
    ASSERT_NE(dialog, nullptr);
    const int textHeight = m_route->content()->height();
    QTest::mouseClick(dialog->switcher()->position(1), Qt::LeftButton, {}, dialog->switcher()->position(1)->rect().center());
    // The capacity section makes the dialog taller, bottom row included.
    ASSERT_TRUE(waitFor([&] { return m_route->content()->height() > textHeight; }));
    EXPECT_TRUE(m_route->content()->rect().contains(dialog->createButton()->mapTo(m_route->content(), QPoint(0, 0))));
    dialog->slider()->props().onChanged(20);
    // The user's pick of group.
    dialog->groupSelector()->choose("g2");
    EXPECT_EQ(dialog->groupSelector()->select()->config().value, std::optional<QString>("g2"));
    test_support::typeText(dialog->input()->field(), "开黑");
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    ASSERT_TRUE(waitFor([&] {
        for (const Channel &channel : m_bloc->state().channelList) {
            if (channel.name == "开黑") {
                const auto group = m_bloc->state().groupList[1];
                return group.id == "g2" && group.children.contains(channel.id);
            }
        }
        return false;
    }));
    const QList<RecordedRequest> sent = requestsTo("/channel/v1/create");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].json()["maxMember"], 20);
    EXPECT_EQ(sent[0].json()["vender"], "TR");
}

TEST_F(CreateChannelTest, TheGroupComesFromWhereTheDialogOpened)
{
    // A group header or channel row names its group; the area menu none, so the first group.
    CreateChannel *fromHeader = open("g3");
    ASSERT_NE(fromHeader, nullptr);
    EXPECT_EQ(holderOf(fromHeader)->state().selectGroupId, "g3");
    EXPECT_EQ(fromHeader->groupSelector()->select()->config().options.size(), 3);
    m_route->pop();
    CreateChannel *fromMenu = open("");
    ASSERT_NE(fromMenu, nullptr);
    EXPECT_EQ(holderOf(fromMenu)->state().selectGroupId, "g1");
    m_route->pop();

    // The welcome card goes through the hook with the cached holder of its area.
    AppShellHooks::setRootWindow(&m_window);
    AreaBlocCache::instance().insert(m_bloc);
    installCreateChannelEntry();
    AreaGridListBasic::showCreateChannelDialog()("20001", "g1");
    CreateChannel *fromCard = nullptr;
    for (CreateChannel *shown : m_window.findChildren<CreateChannel *>()) {
        fromCard = ui::DialogRoute::of(shown)->isOpen() ? shown : fromCard;
    }
    ASSERT_NE(fromCard, nullptr);
    EXPECT_EQ(holderOf(fromCard)->state().selectGroupId, "g1");
    ui::DialogRoute::of(fromCard)->pop();
    AppShellHooks::setRootWindow(nullptr);
}

TEST_F(CreateChannelTest, WithoutGroupsYetTheFirstArrivingGroupIsTakenAndAPickKept)
{
    AreaBloc empty(SessionContext::application(), QStringLiteral("20001"), 1);
    m_route = showCreateChannelDialog(&m_window, &empty, "");
    auto *dialog = m_route->findChild<CreateChannel *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(holderOf(dialog)->state().selectGroupId, "");
    EXPECT_TRUE(dialog->groupSelector()->select()->config().options.isEmpty());
    empty.add(AreaInit{});
    ASSERT_TRUE(waitFor([&] { return holderOf(dialog)->state().selectGroupId == "g1"; }));
    dialog->groupSelector()->choose("g3");
    empty.add(AreaAddCategories{ChannelGroup{.id = "g9", .name = "新分类"}});
    ASSERT_TRUE(waitFor([&] { return dialog->groupSelector()->select()->config().options.size() == 4; }));
    EXPECT_EQ(holderOf(dialog)->state().selectGroupId, "g3");
    m_route->pop();
    empty.close();
}

TEST_F(CreateChannelTest, AGuestsCreateIsRefusedWithTheServicesMessage)
{
    http_api::ApiBase::setHooks({.onApiResponseToast = &ApiService::onApiResponseToast});
    signIn(QStringLiteral("10002"));
    const qsizetype before = m_bloc->state().channelList.size();
    CreateChannel *dialog = open("g1");
    ASSERT_NE(dialog, nullptr);
    test_support::typeText(dialog->input()->field(), "guest");
    QTest::keyClick(dialog->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(closed());
    ASSERT_TRUE(waitFor([&] { return m_toasts.join('|').contains("没有管理频道的权限"); }));
    ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); }));
    EXPECT_EQ(m_bloc->state().channelList.size(), before);
    http_api::ApiBase::setHooks({});
}

} // namespace
