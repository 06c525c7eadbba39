#include "ui/pages/area/channel_dialogs/channel_dialogs.h"
#include "ui/pages/area/channel_dialogs/copy_channel.h"
#include "ui/pages/area/channel_dialogs/delete_channel.h"
#include "ui/pages/area/channel_dialogs/delete_group.h"

#include "bloc/bloc_observer.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/cubit/channel_copy/fake_copy_channel_holder.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/inputs/under_line_input.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::processEventsFor;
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
void typeText(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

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
    typeText(field, "一二三四五六七八九十一二三四五六七八九十多");
    EXPECT_EQ(dialog->input()->text().size(), 20);
    EXPECT_FALSE(dialog->createButton()->isUnavailable());
    field->selectAll();
    typeText(field, " 副本  ");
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
    processEventsFor(20ms);
    EXPECT_EQ(m_observer->of<AreaDeleteGroup>().size(), 1);
}

} // namespace
