#include "ui/pages/area/channel_dialogs/channel_dialogs.h"
#include "ui/pages/area/channel_dialogs/copy_channel.h"
#include "ui/pages/area/channel_dialogs/create_categories.h"
#include "ui/pages/area/channel_dialogs/delete_channel.h"
#include "ui/pages/area/channel_dialogs/delete_group.h"

#include "bloc/bloc_observer.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "etc/api/api_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/create_edit_group/create_edit_group_bloc.h"
#include "logic/cubit/channel_copy/copy_channel_bloc.h"
#include "service/account/auth_data_provider.h"
#include "logic/cubit/channel_copy/fake_copy_channel_holder.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/under_line_input.h"
#include "support/widget_input.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

class RecordingObserver final : public bloc::BlocObserver {
public:
    void onEvent(const bloc::BlocBase &, const bloc::ValueRef &event) override
    {
        if (const auto *area = event.as<AreaEvent>()) {
            events.append(*area);
        }
    }
    template <class E>
    [[nodiscard]] QList<E> of() const
    {
        QList<E> found;
        for (const AreaEvent &event : events) {
            if (const auto *typed = std::get_if<E>(&event)) {
                found.append(*typed);
            }
        }
        return found;
    }
    QList<AreaEvent> events;
};

/// Types `text` key by key (also characters without a key of their own).
class ChannelDialogsTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        bloc::setObserver(m_observer);
        m_bloc = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
        m_bloc->add(AreaInit{});
        ASSERT_TRUE(waitFor([&] { return !m_bloc->state().channelList.isEmpty() && !m_bloc->state().privilegeKeys.isEmpty(); }));
        m_window.resize(800, 600);
        m_window.show();
    }
    void TearDown() override
    {
        m_bloc->close();
        m_bloc.reset();
        bloc::setObserver(nullptr);
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }
    [[nodiscard]] Channel channel(const QString &id) const { return *m_bloc->state().getChannelById(id); }
    template <class T>
    [[nodiscard]] static T *content(ui::DialogRoute *route)
    {
        return route ? route->findChild<T *>() : nullptr;
    }

    timing::ScopedTimeScale m_scale{0.01};
    std::shared_ptr<RecordingObserver> m_observer = std::make_shared<RecordingObserver>();
    std::unique_ptr<AreaBloc> m_bloc;
    QWidget m_window;
};

TEST_F(ChannelDialogsTest, CopyStartsWithTheSourceNameRefusesBlanksAndAddsTheCopyToTheSourceGroup)
{
    FakeCopyChannelHolder holder(channel("c3"), "20001");
    holder.setOutcome(std::nullopt, true);
    QPointer<ui::DialogRoute> route = openCopyChannelDialog(&m_window, m_bloc.get(), &holder);
    CopyChannel *dialog = content<CopyChannel>(route);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->input()->text(), "公告");
    EXPECT_TRUE(dialog->explanation()->text().contains("新创建的文字频道将拥有与"));
    EXPECT_TRUE(dialog->explanation()->text().contains(" 公告 "));
    EXPECT_FALSE(dialog->createButton()->isUnavailable());

    // Blanks only: neither the button nor Enter copies.
    QLineEdit *field = dialog->input()->field();
    field->selectAll();
    QTest::keyClicks(field, "   ");
    EXPECT_TRUE(dialog->createButton()->isUnavailable());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(holder.sent().isEmpty());

    // 20 characters at most; trailing blanks dropped, leading kept.
    field->selectAll();
    test_support::typeText(field, "一二三四五六七八九十一二三四五六七八九十多");
    EXPECT_EQ(dialog->input()->text().size(), 20);
    EXPECT_FALSE(dialog->createButton()->isUnavailable());
    field->selectAll();
    test_support::typeText(field, " 副本  ");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(holder.sent(), QStringList({" 副本"}));

    // The service's answer: the copy joins the source's group, the dialog closes.
    holder.setOutcome(QStringLiteral("c99"));
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !route || !route->isOpen(); }));
    const QList<AreaAddChannel> added = m_observer->of<AreaAddChannel>();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].channel.id, "c99");
    EXPECT_EQ(added[0].channel.name, " 副本");
    EXPECT_EQ(added[0].channel.channelType, ChannelTypeDetail::textChannel);
    EXPECT_EQ(added[0].groupId, "g3");
}

TEST_F(ChannelDialogsTest, CopyWithoutTypingKeepsTheNameAndAFailureClosesWithoutAdding)
{
    FakeCopyChannelHolder holder(channel("v1"), "20001");
    holder.setOutcome(std::nullopt);
    QPointer<ui::DialogRoute> route = openCopyChannelDialog(&m_window, m_bloc.get(), &holder);
    CopyChannel *dialog = content<CopyChannel>(route);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->explanation()->text().contains("新创建的语音频道将拥有与"));
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    EXPECT_EQ(holder.sent(), QStringList({"语音一"}));
    ASSERT_TRUE(waitFor([&] { return !route || !route->isOpen(); }));
    EXPECT_TRUE(m_observer->of<AreaAddChannel>().isEmpty());

    Channel secret = channel("c1");
    secret.channelType = ChannelTypeDetail::privacyTextChannel;
    FakeCopyChannelHolder privateText(secret, "20001");
    route = openCopyChannelDialog(&m_window, m_bloc.get(), &privateText);
    ASSERT_NE(content<CopyChannel>(route), nullptr);
    EXPECT_TRUE(content<CopyChannel>(route)->explanation()->text().contains("新创建的文字频道"));
    QTest::mouseClick(content<CopyChannel>(route)->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !route || !route->isOpen(); }));
    EXPECT_TRUE(privateText.sent().isEmpty());
}

TEST_F(ChannelDialogsTest, DeletionsSendTheirEventAndCloseAtOnce)
{
    Channel named = channel("c2");
    named.name = "<b>闲聊</b>";
    QPointer<ui::DialogRoute> route = openDeleteChannelDialog(&m_window, m_bloc.get(), named);
    DeleteChannel *deleteChannel = content<DeleteChannel>(route);
    ASSERT_NE(deleteChannel, nullptr);
    EXPECT_TRUE(deleteChannel->question()->text().contains("&lt;b&gt;闲聊&lt;/b&gt;")) << "names are shown as typed";
    QTest::mouseClick(deleteChannel->deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(!route || !route->isOpen()) << "closed before the service answers";
    ASSERT_TRUE(waitFor([&] { return m_observer->of<AreaDeleteChannel>().size() == 1; }));
    EXPECT_EQ(m_observer->of<AreaDeleteChannel>()[0].channelId, "c2");

    route = openDeleteGroupDialog(&m_window, m_bloc.get(), "活动", "g3", "20001");
    DeleteGroup *deleteGroup = content<DeleteGroup>(route);
    ASSERT_NE(deleteGroup, nullptr);
    EXPECT_TRUE(deleteGroup->question()->text().contains(" 活动 分类吗?"));
    QTest::mouseClick(deleteGroup->deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(!route || !route->isOpen());
    ASSERT_TRUE(waitFor([&] { return m_observer->of<AreaDeleteGroup>().size() == 1; }));
    EXPECT_EQ(m_observer->of<AreaDeleteGroup>()[0].groupId, "g3");
    EXPECT_EQ(m_observer->of<AreaDeleteGroup>()[0].areaId, "20001");

    // "取消" sends nothing.
    route = openDeleteGroupDialog(&m_window, m_bloc.get(), "活动", "g3", "20001");
    QTest::mouseClick(content<DeleteGroup>(route)->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(!route || !route->isOpen());
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); }));
    EXPECT_EQ(m_observer->of<AreaDeleteGroup>().size(), 1);
}

// A family emoji: several code points, one user-perceived character.
const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");

TEST(ChannelDialogNames, CopyAndCategoryNamesFollowUserPerceivedCharactersAndBlanks)
{
    const QString twenty = QStringLiteral("abcdefghijklmnopqrs") + kFamily;
    struct Case {
        QString name;
        bool canSave;
        QString sent;
    } const cases[] = {
        {"", false, ""},          {"   ", false, "   "}, {twenty, true, twenty}, {twenty + "t", false, twenty + "t"},
        {"分类  ", true, "分类"}, {"  分类", true, "  分类"},
    };
    for (const Case &c : cases) {
        CopyChannelView copy;
        copy.name = c.name;
        const CreateEditGroupState group{.categoriesName = c.name};
        EXPECT_EQ(copy.canSave(), c.canSave) << c.name.toStdString();
        EXPECT_EQ(group.canSave(), c.canSave) << c.name.toStdString();
        if (c.canSave) {
            EXPECT_EQ(copy.nameToSend(), c.sent);
            EXPECT_EQ(group.nameToSend(), c.sent);
        }
    }
}

class ChannelAdminTest : public ChannelDialogsTest {
protected:
    void TearDown() override
    {
        http_api::ApiBase::setHooks({});
        ChannelDialogsTest::TearDown();
    }
    void toastRefusals() { http_api::ApiBase::setHooks({.onApiResponseToast = &ApiService::onApiResponseToast}); }
    [[nodiscard]] bool toasted(const QString &text) const { return m_toasts.join('|').contains(text); }
    [[nodiscard]] const Json *serviceChannel(const std::string &name)
    {
        for (const Json &group : m_service.data()["channelGroups"]["20001"]) {
            for (const Json &channel : group["channels"]) {
                if (channel["name"] == name) {
                    return &channel;
                }
            }
        }
        return nullptr;
    }
    static bool closed(const QPointer<ui::DialogRoute> &route) { return !route || !route->isOpen(); }
};

TEST_F(ChannelAdminTest, ACopyBurstMakesOneCopyUnderTheSourceGroupAndOpensIt)
{
    m_service.data()["channelPasswords"]["c2"] = "1357";
    auto *holder = new CopyChannelBloc(AuthDataProvider::instance(), "20001", channel("c2"));
    QPointer<ui::DialogRoute> route = openCopyChannelDialog(&m_window, m_bloc.get(), holder);
    holder->setParent(route);
    CopyChannel *dialog = content<CopyChannel>(route);
    ASSERT_NE(dialog, nullptr);
    QLineEdit *field = dialog->input()->field();
    field->selectAll();
    test_support::typeText(field, " 闲聊副本  ");
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->createButton(), Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return closed(route); }));
    EXPECT_EQ(requestsTo("/channel/v1/copy").size(), 1);
    EXPECT_EQ(requestsTo("/channel/v1/copy")[0].json()["name"], " 闲聊副本");
    EXPECT_TRUE(toasted("频道已复制"));

    const Json *copy = serviceChannel(" 闲聊副本");
    ASSERT_NE(copy, nullptr);
    const QString id = QString::fromStdString((*copy)["id"].get<std::string>());
    EXPECT_EQ((*copy)["settings"], (*serviceChannel("闲聊"))["settings"]);
    EXPECT_EQ(m_service.data()["channelPasswords"][id.toStdString()], "1357");
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().groupList[0].children.contains(id); }));
    ASSERT_FALSE(m_observer->of<AreaJoinChannel>().isEmpty());
    EXPECT_EQ(m_observer->of<AreaJoinChannel>().constLast().channelId, id);
}

TEST_F(ChannelAdminTest, ACopyRefusedOrAnsweredWithoutAnIdClosesWithoutARow)
{
    struct Case {
        const char *what;
        bool guest;
        const char *toast;
    } const cases[] = {{"a guest is refused", true, "没有管理频道的权限"}, {"no id in the answer", false, "频道已复制"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        toastRefusals();
        if (c.guest) {
            signIn("10002");
        } else {
            signIn("10001");
            answer("POST", "/client/v1/area/v1/channel/v1/copy", nullptr);
        }
        const qsizetype before = m_bloc->state().channelList.size();
        auto *holder = new CopyChannelBloc(AuthDataProvider::instance(), "20001", channel("c2"));
        QPointer<ui::DialogRoute> route = openCopyChannelDialog(&m_window, m_bloc.get(), holder);
        holder->setParent(route);
        QTest::mouseClick(content<CopyChannel>(route)->createButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return closed(route); }));
        EXPECT_TRUE(toasted(QString::fromUtf8(c.toast)));
        EXPECT_TRUE(m_observer->of<AreaAddChannel>().isEmpty());
        EXPECT_EQ(m_bloc->state().channelList.size(), before);
    }
}

TEST_F(ChannelAdminTest, ACreatedCategoryTakesTheNameAsSentAndTwoPressesSendOne)
{
    QPointer<ui::DialogRoute> route = openCategoryDialog(&m_window, m_bloc.get(), AuthDataProvider::instance(), std::nullopt);
    CreateCategories *dialog = content<CreateCategories>(route);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->saveButton()->isUnavailable());
    QLineEdit *field = dialog->input()->field();
    QTest::keyClicks(field, "   ");
    EXPECT_TRUE(dialog->saveButton()->isUnavailable());
    QTest::keyClick(field, Qt::Key_Return);
    test_support::typeText(field, "新分类  ");
    EXPECT_FALSE(dialog->saveButton()->isUnavailable());
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return closed(route); }));
    EXPECT_EQ(requestsTo("/group/v1/create").size(), 1);
    const ChannelGroup added = m_bloc->state().groupList.constLast();
    EXPECT_EQ(added.name, "   新分类");
    EXPECT_TRUE(added.groupExpanded);
    EXPECT_TRUE(added.children.isEmpty());
    EXPECT_EQ(m_service.data()["channelGroups"]["20001"].back()["name"], "   新分类");
    EXPECT_EQ(m_service.data()["channelGroups"]["20001"].back()["id"], added.id.toStdString());
}

TEST_F(ChannelAdminTest, ARenameWithoutChangeIsStillSent)
{
    const ChannelGroup group = m_bloc->state().groupList[2];
    QPointer<ui::DialogRoute> route = openCategoryDialog(&m_window, m_bloc.get(), AuthDataProvider::instance(), group);
    CreateCategories *dialog = content<CreateCategories>(route);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->input()->text(), "活动");
    EXPECT_FALSE(dialog->saveButton()->isUnavailable());
    QTest::keyClick(dialog->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return closed(route); }));
    ASSERT_EQ(requestsTo("/group/v1/change").size(), 1);
    EXPECT_EQ(requestsTo("/group/v1/change")[0].json()["name"], "活动");
    EXPECT_EQ(requestsTo("/group/v1/change")[0].json()["id"], "g3");
    ASSERT_EQ(m_observer->of<AreaChangeGroup>().size(), 1);
    EXPECT_EQ(m_observer->of<AreaChangeGroup>()[0].groupId, "g3");
}

TEST_F(ChannelAdminTest, AGuestsRenameStaysOpenWithTheTypedNameAndItsCreateCloses)
{
    toastRefusals();
    signIn("10002");
    const QList<ChannelGroup> before = m_bloc->state().groupList;
    QPointer<ui::DialogRoute> rename = openCategoryDialog(&m_window, m_bloc.get(), AuthDataProvider::instance(), before[2]);
    CreateCategories *dialog = content<CreateCategories>(rename);
    ASSERT_NE(dialog, nullptr);
    dialog->input()->field()->end(false);
    test_support::typeText(dialog->input()->field(), "改");
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return toasted("没有管理分类的权限"); }));
    CreateEditGroupBloc *holder = nullptr;
    for (QObject *child : rename->children()) {
        holder = holder ? holder : dynamic_cast<CreateEditGroupBloc *>(child);
    }
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(waitFor([&] { return !holder->isBusy(); }));
    EXPECT_FALSE(closed(rename));
    EXPECT_EQ(dialog->input()->text(), "活动改");
    EXPECT_FALSE(dialog->saveButton()->isUnavailable()) << "the user may try again";
    rename->pop();

    QPointer<ui::DialogRoute> create = openCategoryDialog(&m_window, m_bloc.get(), AuthDataProvider::instance(), std::nullopt);
    test_support::typeText(content<CreateCategories>(create)->input()->field(), "guest");
    QTest::keyClick(content<CreateCategories>(create)->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return closed(create); }));
    EXPECT_EQ(m_bloc->state().groupList, before);
    EXPECT_EQ(m_service.data()["channelGroups"]["20001"].size(), 3u);
}

} // namespace
