#include "ui/pages/area/channel_list/channel_list_wrapper.h"

#include "bloc/bloc_observer.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "ui/pages/area/channel_list/channel_drag.h"
#include "ui/pages/area/channel_list/channel_item_with_members.h"
#include "ui/pages/area/channel_list/channel_item_wrapper.h"
#include "ui/pages/area/channel_list/channel_row_inputs.h"
#include "ui/pages/area/channel_list/draggable_group_item.h"
#include "ui/pages/area/channel_list/voice_channel_badge.h"
#include "ui/pages/area/channel_list/fake_current_voice_channel.h"
#include "ui/pages/area/channel_list/fake_disturb.h"
#include "ui/pages/area/channel_list/fake_self_user.h"
#include "ui/pages/area/channel_list/fake_voice_detail.h"
#include "ui/pages/area/channel_list/channel_member_list.h"
#include "ui/pages/area/channel_list/channel_member_list_view.h"
#include "ui/pages/area/channel_list/channel_member_row.h"
#include "ui/pages/area/channel_list/channel_user_item.h"
#include "ui/pages/area/channel_list/channel_user_item_loaded.h"
#include "ui/pages/area/channel_list/channel_user_item_wrapper.h"
#include "ui/pages/area/channel_list/fixed_channel_user_item.h"
#include "ui/pages/area/channel_list/cached_self_user.h"
#include "ui/pages/area/channel_list/channel_icon.h"
#include "ui/pages/area/channel_list/raw_group_item.h"
#include "uikit/badges/session_badge.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "ui_user/border_outline.h"
#include "ui_user/drag_in_border_with_place_holder.h"
#include "ui_user/drag_item_state_notifier.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

/// Records every event added to an area holder.
class RecordingListObserver final : public bloc::BlocObserver {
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

VoiceChannelMembers membersOf(const QString &channelId, int count, int firstLevel = 2)
{
    VoiceChannelMembers members{channelId, QStringLiteral("20001"), {}};
    for (int i = 0; i < count; ++i) {
        VoiceChannelMember member;
        member.id = QStringLiteral("u%1").arg(i);
        member.level = i == 0 ? firstLevel : 2;
        member.enterTime = QString::number(1000 + i);
        members.members.append(member);
    }
    return members;
}

class ChannelListTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        fake_service::seedVoiceRooms(m_service);
        bloc::setObserver(m_observer);
        UserSource::setCurrent(&m_users);
        for (int i = 0; i < 20; ++i) {
            m_users.put(user_widgets_test::person(QStringLiteral("u%1").arg(i), QStringLiteral("成员%1").arg(i)));
        }
        for (const char *uid : {"10001", "10002", "10003"}) {
            m_users.put(user_widgets_test::person(QString::fromLatin1(uid), QStringLiteral("用户") + QString::fromLatin1(uid)));
        }
    }
    void TearDown() override
    {
        m_list.reset();
        if (m_bloc) {
            m_bloc->close();
            m_bloc.reset();
        }
        UserSource::setCurrent(nullptr);
        bloc::setObserver(nullptr);
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }

    void open(SelfUserSource *self = nullptr)
    {
        m_list.reset();
        if (m_bloc) {
            m_bloc->close();
        }
        m_bloc = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
        m_bloc->add(AreaInit{});
        ASSERT_TRUE(waitFor([&] { return !m_bloc->state().channelList.isEmpty() && !m_bloc->state().privilegeKeys.isEmpty(); }));
        ASSERT_TRUE(waitFor([&] { return m_bloc->state().selectedTextChannelId == "home"; }));
        m_list = std::make_unique<ChannelListWrapper>(
            m_bloc.get(), ChannelListSources{.voice = &m_voice, .detail = &m_detail, .disturb = &m_disturb, .self = self ? self : &m_self});
        m_list->resize(270, 900);
        m_list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_list.get()));
        ASSERT_TRUE(test_support::flushPosted());
    }
    ChannelItemWithMembers *row(const QString &id) const { return m_list->channelRow(id); }

    /// Drags `payload` into `target`'s middle; true when the target takes it there.
    bool enter(QWidget *target, const ChannelDraggableData &payload)
    {
        m_mime.reset(ChannelDragCodec::mimeData(payload, m_list.get()));
        const QPoint at(target->width() / 2, 10);
        QDragEnterEvent entering(at, Qt::MoveAction, m_mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &entering);
        if (!entering.isAccepted()) {
            return false;
        }
        QDragMoveEvent moving(at, Qt::MoveAction, m_mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &moving);
        return moving.isAccepted();
    }
    void drop(QWidget *target)
    {
        QDropEvent dropping(QPointF(target->width() / 2, 10), Qt::MoveAction, m_mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropping);
    }
    void leave(QWidget *target)
    {
        QDragLeaveEvent leaving;
        QApplication::sendEvent(target, &leaving);
    }

    timing::ScopedTimeScale m_scale{0.01};
    std::shared_ptr<RecordingListObserver> m_observer = std::make_shared<RecordingListObserver>();
    user_widgets_test::FakeUserSource m_users;
    FakeCurrentVoiceChannel m_voice;
    FakeVoiceDetail m_detail;
    FakeDisturb m_disturb;
    FakeSelfUser m_self;
    CachedSelfUser m_cachedSelf{SessionContext::application().identity(), m_users};
    std::unique_ptr<AreaBloc> m_bloc;
    std::unique_ptr<ChannelListWrapper> m_list;
    std::unique_ptr<QMimeData> m_mime;
};

TEST_F(ChannelListTest, RowsFollowTheServerOrderAndTheSelectionRules)
{
    open();
    EXPECT_EQ(m_list->order(), QStringList({"home", "c1", "c2", "group:g2", "v1", "v3", "strip:g2", "group:g3", "c3", "v2",
                                            "strip:g3"}));
    struct Case {
        const char *name;
        QString selectedText;
        QString voice;
        QStringList selected;
    };
    const QList<Case> cases{
        {"home page selected", "home", "", {"home"}},
        {"ungrouped text row", "c1", "", {"c1"}},
        {"text row of a named group", "c3", "", {"c3"}},
        {"text and voice at once", "c2", "v2", {"c2", "v2"}},
    };
    for (const Case &c : cases) {
        m_voice.set(c.voice);
        m_bloc->add(AreaJoinChannel{c.selectedText, false, true, true});
        ASSERT_TRUE(waitFor([&] { return m_bloc->state().selectedTextChannelId == c.selectedText; })) << c.name;
        const QStringList ids{"home", "c1", "c2", "v1", "v3", "c3", "v2"};
        // The rows follow the state on the list's own schedule, which a loaded machine stretches.
        EXPECT_TRUE(waitFor([&] {
            return std::all_of(ids.begin(), ids.end(), [&](const QString &id) { return row(id)->inputs().selected == c.selected.contains(id); });
        })) << c.name;
        for (const QString &id : ids) {
            EXPECT_EQ(row(id)->inputs().selected, c.selected.contains(id)) << c.name << " " << id.toStdString();
        }
    }
    // The voice row is drawn selected (icon and name) but without a background.
    EXPECT_TRUE(row("v2")->row()->icon()->props().selected);
    EXPECT_EQ(row("v2")->row()->nameColor(), 0xFFEEEEEEu);
    EXPECT_FALSE(row("v2")->row()->showsBackground());
    EXPECT_TRUE(row("c2")->row()->showsBackground());

    // A state that changes one channel touches one row.
    m_bloc->add(AreaUpdatedChannelListWithMentionList{{ChannelMentionCount{"20001", "c1", 2}}});
    EXPECT_TRUE(waitFor([&] { return m_list->lastTouched() == 1; })) << "touched " << m_list->lastTouched();
}

TEST_F(ChannelListTest, AGroupClosedOnItsHeaderStaysClosedWhenTheAreaOpensAgain)
{
    open();
    QTest::mouseClick(m_list->groupHeader("g3")->header(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !m_list->order().contains("c3"); }));
    EXPECT_TRUE(m_list->order().contains("group:g3"));
    EXPECT_EQ(m_list->groupHeader("g3")->header()->nameColor(), 0x80FFFFFFu) << "a collapsed header is dim";
    open();
    EXPECT_FALSE(m_list->order().contains("c3"));
    EXPECT_FALSE(m_list->groupHeader("g3")->group().groupExpanded);

    // Without "MANAGE_GROUP" a right click on a header asks for nothing.
    int menus = 0;
    QObject::connect(m_list.get(), &ChannelListWrapper::groupMenuRequested, [&] { ++menus; });
    QTest::mouseClick(m_list->groupHeader("g2")->header(), Qt::RightButton);
    EXPECT_EQ(menus, m_bloc->state().canManageGroup() ? 1 : 0);
}

TEST_F(ChannelListTest, BadgesCountMembersAgainstCapacityAndMentionsFollowTheNotificationState)
{
    for (const auto &[members, capacity, text] : {std::tuple{7, 50, "07/50"}, std::tuple{7, 0, "07/00"},
                                                  std::tuple{120, 200, "120/200"}, std::tuple{0, 0, "00/00"}}) {
        EXPECT_EQ(VoiceChannelBadge::format(members, capacity), text);
    }
    open();
    ASSERT_TRUE(waitFor([&] { return row("v3")->row()->voiceBadge()->text() == "12/50"; }));
    ASSERT_TRUE(waitFor([&] { return row("v1")->row()->voiceBadge()->text() == "02/00"; }));

    m_bloc->add(AreaUpdatedChannelListWithMentionList{{ChannelMentionCount{"20001", "c2", 3}}});
    ASSERT_TRUE(waitFor([&] { return row("c2")->row()->mentionBadge() != nullptr; }));
    ChannelItemWrapper *c2 = row("c2")->row();
    EXPECT_TRUE(c2->icon()->showsDot());
    EXPECT_EQ(c2->icon()->dotColor(), 0xFFDD3131u);
    EXPECT_EQ(ui::SessionBadge::text(3), "3");
    EXPECT_FALSE(row("v1")->row()->icon()->showsDot()) << "voice rows carry no dot";

    // Muting turns dot and badge grey; nothing else of the row changes.
    const ChannelRowInputs before = row("c2")->inputs();
    m_disturb.setChannelMuted("20001", "c2", true);
    EXPECT_EQ(c2->icon()->dotColor(), 0xFF606060u);
    EXPECT_TRUE(row("c2")->inputs() == before);
    EXPECT_EQ(row("c2")->row(), c2);
    EXPECT_EQ(row("c1")->row()->icon()->dotColor(), 0xFFDD3131u);
}

TEST_F(ChannelListTest, MemberFormsFollowTheCountAndExpansionPersists)
{
    open();
    auto &provider = AreaVoiceMemberDataProvider::instance();
    struct Case {
        int count;
        ChannelMemberListView::Form form;
        bool toggle;
        int avatars;
        QString ender;
    };
    const QList<Case> cases{
        {0, ChannelMemberListView::Form::none, false, 0, ""},
        {10, ChannelMemberListView::Form::full, false, 0, ""},
        {11, ChannelMemberListView::Form::compact, true, 11, ""},
        {12, ChannelMemberListView::Form::compact, true, 10, "+2"},
        {14, ChannelMemberListView::Form::compact, true, 10, "+4"},
    };
    for (const Case &c : cases) {
        Q_EMIT provider.voiceMembersStream(membersOf("v2", c.count));
        ASSERT_TRUE(waitFor([&] {
            const ChannelMemberListView *shown = row("v2")->members();
            return shown->form() == c.form
                && (c.form != ChannelMemberListView::Form::full
                    || (shown->fullList() != nullptr && shown->fullList()->items().size() == c.count));
        })) << c.count;
        ChannelMemberListView *view = row("v2")->members();
        EXPECT_EQ(view->form(), c.form) << c.count;
        EXPECT_EQ(view->toggle() != nullptr, c.toggle) << c.count;
        EXPECT_EQ(view->isVisible(), c.count > 0) << c.count;
        if (c.form == ChannelMemberListView::Form::compact) {
            EXPECT_EQ(view->compactRow()->avatarCount(), c.avatars) << c.count;
            EXPECT_EQ(view->compactRow()->ender() ? view->compactRow()->ender()->text() : QString(), c.ender) << c.count;
        }
        if (c.form == ChannelMemberListView::Form::full) {
            EXPECT_EQ(view->fullList()->items().size(), c.count);
        }
    }

    // Expanding 14 members shows the full list with the collapse control, also after reopening.
    QTest::mouseClick(row("v2")->members()->toggle(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return row("v2")->members()->form() == ChannelMemberListView::Form::full; }));
    EXPECT_NE(row("v2")->members()->toggle(), nullptr);
    open();
    Q_EMIT provider.voiceMembersStream(membersOf("v2", 14));
    EXPECT_TRUE(waitFor([&] { return row("v2")->members()->form() == ChannelMemberListView::Form::full; }));

    // A member whose record is unknown takes no space; the same member in another channel is
    // not speaking there.
    VoiceChannelMembers withStranger = membersOf("v2", 3);
    withStranger.members[2].id = "stranger";
    Q_EMIT provider.voiceMembersStream(withStranger);
    ASSERT_TRUE(waitFor([&] {
        const auto *list = row("v2")->members()->fullList();
        return list != nullptr && list->items().size() == 3;
    }));
    const auto items = row("v2")->members()->fullList()->items();
    ASSERT_EQ(items.size(), 3);
    int shown = 0;
    for (ChannelUserItem *item : items) {
        shown += item->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(ChannelListTest, TheSignedInMemberIsListedFromTheUserCacheAndFollowsItsRecord)
{
    open(&m_cachedSelf);
    VoiceChannelMembers joined = membersOf("v2", 2);
    joined.members[1].id = "10001"; // the signed-in user
    Q_EMIT AreaVoiceMemberDataProvider::instance().voiceMembersStream(joined);
    const auto shownNames = [&] {
        QStringList names;
        const ChannelMemberList *list = row("v2")->members()->fullList();
        for (const ChannelUserItem *item : list ? list->items() : QList<ChannelUserItem *>{}) {
            if (item->isVisible() && item->loaded() != nullptr) {
                names.append(item->loaded()->wrapper()->row()->shownName());
            }
        }
        names.sort();
        return names;
    };
    ASSERT_TRUE(waitFor([&] { return shownNames().size() == 2; })) << shownNames().join(",").toStdString();
    EXPECT_EQ(shownNames(), (QStringList{"成员0", "用户10001"}));

    // A newer record of the signed-in user reaches the row.
    m_users.put(user_widgets_test::person("10001", "新名字"));
    EXPECT_TRUE(waitFor([&] { return shownNames().contains("新名字"); })) << shownNames().join(",").toStdString();
}

TEST_F(ChannelListTest, DropTargetsTakeWhatTheirTablesAllowAndSendOneEvent)
{
    // The server refuses every move, so each case meets the seeded order.
    for (const auto &[method, path] : {std::pair{"POST", "/area/v2/channel/drag"},
                                       std::pair{"PATCH", "/client/v1/area/v1/group/v1/drag"},
                                       std::pair{"PUT", "/client/v1/area/v1/member/v1/dragInto"},
                                       std::pair{"PUT", "/client/v1/area/v1/member/v1/moveLowerLevel"}}) {
        m_service.route(method, path, [](const RecordedRequest &) { return envelope(false, false, "refused"); });
    }
    open();
    const auto user = [](const QString &from) { return ChannelDraggableData{DraggableType::user, "u1", from}; };
    const ChannelDraggableData text{DraggableType::textChannel, "c1", std::nullopt};
    const ChannelDraggableData voice{DraggableType::voiceChannel, "v2", std::nullopt};
    const ChannelDraggableData group{DraggableType::group, "g3", std::nullopt};
    struct Case {
        const char *name;
        ChannelDraggableData payload;
        QString target; ///< a channel id, or "group:<id>"
        bool accepted;
        bool outline;
        bool strip;
        QString sent; ///< the event's text, "" for none
    };
    const QList<Case> cases{
        {"member onto another voice row", user("v1"), "v2", true, true, false, "move user u1 v1>v2"},
        {"member onto its own channel", user("v1"), "v1", false, true, false, ""},
        {"member onto a text row", user("v1"), "c1", false, false, false, ""},
        {"member onto a header", user("v1"), "group:g3", false, false, false, ""},
        {"text onto a text row", text, "c2", true, false, true, "move text c1 after c2 in g1"},
        {"text onto a voice row", text, "v1", false, false, false, ""},
        {"text onto a header", text, "group:g3", true, true, false, "move text c1 to end of g3"},
        {"voice onto a voice row", voice, "v1", true, false, true, "move voice v2 after v1 in g2"},
        {"voice onto the last text row of its group", voice, "c3", true, false, true, "move voice v2 after c3 in g3"},
        {"voice onto another text row", voice, "c1", false, false, false, ""},
        {"group onto the last ungrouped row", group, "home", true, false, true, "move group g3 first"},
        {"group onto another ungrouped row", group, "c1", false, false, false, ""},
        {"group onto a row of a named group", group, "v1", false, false, false, ""},
        {"group onto a header", group, "group:g2", true, false, false, "move group g3 after g2"},
        {"channel onto its own row", text, "c1", true, false, true, "move text c1 after c1 in g1"},
    };
    const auto describe = [](const AreaEvent &event) -> QString {
        if (const auto *e = std::get_if<AreaMoveUser>(&event)) {
            return QStringLiteral("move user %1 %2>%3").arg(e->uid, e->fromChannelId, e->toChannelId);
        }
        if (const auto *e = std::get_if<AreaMoveChannel>(&event)) {
            return e->targetChannelId ? QStringLiteral("move %1 %2 after %3 in %4")
                                            .arg(e->isVoice ? "voice" : "text", e->channelId, *e->targetChannelId, e->groupId)
                                      : QStringLiteral("move %1 %2 to end of %3").arg(e->isVoice ? "voice" : "text", e->channelId, e->groupId);
        }
        if (const auto *e = std::get_if<AreaMoveGroup>(&event)) {
            return e->beforeGroupId ? QStringLiteral("move group %1 after %2").arg(e->groupId, *e->beforeGroupId)
                                    : QStringLiteral("move group %1 first").arg(e->groupId);
        }
        return {};
    };
    for (const Case &c : cases) {
        QWidget *target = nullptr;
        ui_user::DragItemStateNotifier *state = nullptr;
        bool header = c.target.startsWith("group:");
        if (header) {
            target = m_list->groupHeader(c.target.mid(6));
            state = m_list->groupHeader(c.target.mid(6))->dragState();
        } else {
            target = row(c.target);
            state = row(c.target)->dragState();
        }
        ASSERT_NE(target, nullptr) << c.name;
        EXPECT_EQ(enter(target, c.payload), c.accepted) << c.name;
        if (header) {
            EXPECT_EQ(m_list->groupHeader(c.target.mid(6))->outline()->isShown(), c.outline) << c.name;
        } else {
            EXPECT_EQ(row(c.target)->hints()->isOutlined(), c.outline) << c.name;
            EXPECT_EQ(row(c.target)->hints()->isStripLit(), c.strip) << c.name;
        }
        if (c.payload.type == DraggableType::group && header) {
            EXPECT_TRUE(state->value().draggingGroup) << c.name;
        }
        const qsizetype before = m_observer->events.size();
        drop(target);
        QList<AreaEvent> sent = m_observer->events.mid(before);
        if (c.sent.isEmpty()) {
            EXPECT_TRUE(sent.isEmpty()) << c.name;
        } else {
            ASSERT_EQ(sent.size(), 1) << c.name;
            EXPECT_EQ(describe(sent[0]), c.sent) << c.name;
        }
        EXPECT_EQ(state->value(), ui_user::DragItemState{}) << c.name << ": cleared on drop";
        leave(target);
        if (!header) {
            // Entered and left without a drop: nothing stays lit.
            enter(target, c.payload);
            leave(target);
            EXPECT_FALSE(row(c.target)->hints()->isOutlined()) << c.name;
            EXPECT_FALSE(row(c.target)->hints()->isStripLit()) << c.name;
        }
        // The holder may reorder after a drop: the next case reads the list as it is then.
        ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); })) << c.name;
        ASSERT_TRUE(test_support::flushPosted());
        m_list->rebuild();
    }

    // Payloads of another window or program are refused and show nothing.
    QWidget otherWindow;
    std::unique_ptr<QMimeData> foreign(ChannelDragCodec::mimeData(text, &otherWindow));
    QDragEnterEvent entering(QPoint(5, 5), Qt::MoveAction, foreign.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row("c2"), &entering);
    EXPECT_FALSE(entering.isAccepted());
    EXPECT_FALSE(row("c2")->hints()->isStripLit());
    QMimeData plain;
    plain.setData(QString::fromLatin1(kChannelDragMimeType), R"({"type":"textChannel","id":"c1"})");
    EXPECT_FALSE(ChannelDragCodec::decode(&plain, row("c2")).has_value());
}

TEST_F(ChannelListTest, ACollapsedGroupOpensAfterASecondOfHoverAndNotWhenLeftSooner)
{
    open();
    QTest::mouseClick(m_list->groupHeader("g3")->header(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !m_list->groupHeader("g3")->group().groupExpanded; }));
    DraggableGroupItem *header = m_list->groupHeader("g3");
    const ChannelDraggableData text{DraggableType::textChannel, "c1", std::nullopt};

    {
        // Left within the second: the timer is cancelled.
        timing::ScopedTimeScale slow{1.0};
        ASSERT_TRUE(enter(header, text));
        EXPECT_TRUE(header->isOpenTimerPending());
        leave(header);
        EXPECT_FALSE(header->isOpenTimerPending());
    }
    // The timer is gone, so nothing can open the group any more once the queue is through.
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); }));
    EXPECT_FALSE(m_list->groupHeader("g3")->group().groupExpanded);

    ASSERT_TRUE(enter(header, text));
    ASSERT_TRUE(waitFor([&] { return m_list->groupHeader("g3")->group().groupExpanded; }));
    EXPECT_FALSE(m_list->groupHeader("g3")->isOpenTimerPending()) << "no second opening due";
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); }));
    EXPECT_TRUE(m_list->groupHeader("g3")->group().groupExpanded) << "opened once, never closed by the same drag";
    EXPECT_EQ(m_observer->of<AreaAddOrRemoveOpenedChannelGroup>().size(), 2);
}

TEST_F(ChannelListTest, OnlyLowerMembersAndNonHomeChannelsCanBePickedUp)
{
    open();
    QList<ChannelDraggableData> started;
    DisabledRightPointDrag::setStarter(
        [&](QWidget *, QMimeData *mime, const QPixmap &, QPoint) {
            started.append(*ChannelDragCodec::decode(mime, m_list.get()));
            delete mime;
        });
    const int ownLevel = m_bloc->state().level;
    VoiceChannelMembers members = membersOf("v2", 2, ownLevel);
    Q_EMIT AreaVoiceMemberDataProvider::instance().voiceMembersStream(members);
    // The member list is built on a later turn of the event loop: wait for it, not for a time.
    ASSERT_TRUE(waitFor([&] {
        const auto *list = row("v2")->members()->fullList();
        return list != nullptr && list->items().size() == 2;
    }));
    const auto items = row("v2")->members()->fullList()->items();
    ASSERT_EQ(items.size(), 2);
    ChannelUserItemLoaded *equal = nullptr;
    ChannelUserItemLoaded *lower = nullptr;
    for (ChannelUserItem *item : items) {
        ASSERT_NE(item->loaded(), nullptr);
        (item->loaded()->wrapper()->row()->shownName() == "成员0" ? equal : lower) = item->loaded();
    }
    ASSERT_TRUE(equal && lower);
    EXPECT_FALSE(equal->drag()->isEnabled()) << "a member of the user's own level";
    EXPECT_EQ(lower->drag()->isEnabled(), m_bloc->state().holds("MOVE_MEMBER"));

    // A real press-and-move on the rows.
    const auto pickUp = [](QWidget *view, Qt::MouseButton button) {
        QTest::mousePress(view, button, {}, QPoint(40, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(80, 12), view->mapToGlobal(QPointF(80, 12)), Qt::NoButton,
                         button, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, button, {}, QPoint(80, 12));
    };
    pickUp(equal->wrapper()->row(), Qt::LeftButton);
    EXPECT_TRUE(started.isEmpty());
    pickUp(row("home")->row(), Qt::LeftButton);
    EXPECT_TRUE(started.isEmpty()) << "the home page stays put";
    pickUp(row("c1")->row(), Qt::RightButton);
    EXPECT_TRUE(started.isEmpty()) << "only the primary button drags";
    pickUp(row("c1")->row(), Qt::LeftButton);
    ASSERT_EQ(started.size(), m_bloc->state().canManageChannel() ? 1 : 0);
    if (!started.isEmpty()) {
        EXPECT_EQ(started[0], (ChannelDraggableData{DraggableType::textChannel, "c1", std::nullopt}));
    }
    DisabledRightPointDrag::setStarter(nullptr);
}

TEST_F(ChannelListTest, MoveAllSendsOneRequestOnConfirmAndNothingOnCancel)
{
    open();
    int closed = 0;
    const Channel v1 = *m_bloc->state().getChannelById("v1");
    const Channel v2 = *m_bloc->state().getChannelById("v2");
    ChannelAllDrag dialog(m_bloc.get(), v1, v2, [&] { ++closed; });
    dialog.resize(350, 200);
    dialog.show();
    auto *confirm = dialog.findChild<QWidget *>("ChannelAllDragConfirm");
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(confirm, Qt::LeftButton);
    QTest::mouseClick(confirm, Qt::LeftButton);
    const auto sent = m_observer->of<AreaChanelAllDrag>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].channelId, "v1");
    EXPECT_EQ(sent[0].toChannelId, "v2");
    EXPECT_EQ(sent[0].areaId, "20001");
    EXPECT_EQ(closed, 1);

    ChannelAllDrag other(m_bloc.get(), v1, v2, [&] { ++closed; });
    other.show();
    QTest::mouseClick(other.findChild<QWidget *>("ChannelAllDragCancel"), Qt::LeftButton);
    EXPECT_EQ(m_observer->of<AreaChanelAllDrag>().size(), 1);
    EXPECT_EQ(closed, 2);
}

} // namespace
