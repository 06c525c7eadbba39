#include "ui/widgets/access_members/access_member_item.h"
#include "ui/widgets/access_members/create_channel_select_people.h"

#include "app_theme/app_colors.h"
#include "app_theme/invitation_colors.h"
#include "data/models/user.h"
#include "select/context_menu_mixin.h"
#include "support/async_test.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;
using namespace user_widgets_test;
using app_theme::AppColors;
using app_theme::InvitationColors;
using test_support::waitFor;

namespace {

class NoCards final : public CardDataSource {
public:
    QStringList asked;
    void requestDetail(const QString &uid, QObject *, std::function<void(const UserDetail &)>) override
    {
        asked.append(uid);
    }
    void refreshSelf() override {}
    [[nodiscard]] InfoDetailData selfInfo() const override { return {}; }
};

/// The users of the in-memory cache, filtered as the user data provider filters them.
AccessUsersFilter filterOver(FakeUserSource &users)
{
    return [&users](QStringList uids, QString filter) -> QCoro::Task<QList<UserPtr>> {
        QList<UserPtr> found;
        for (const QString &uid : uids) {
            if (UserPtr user = users.users.value(uid)) {
                found.append(user);
            }
        }
        co_return IterableUserExt::filterByName(found, filter);
    };
}

class AccessMembers : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        window.show();
        users.put(person("1", "Alice"));
        users.put(person("2", "bob"));
        users.put(person("3", "Carol", {}, UserRoles::vip));
    }

    AccessMemberItem *row(AccessMemberItemProps props)
    {
        auto *item = new AccessMemberItem(std::move(props), &window, views());
        item->setGeometry(100, 100, 260, AccessMemberItem::kHeight);
        item->show();
        return item;
    }
    static void hover(AccessMemberItem *item)
    {
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(item, &enter);
    }

    FakeUserSource users;
    NoCards cards;
    FakeImageSource images;
    [[nodiscard]] ViewSources views() { return ViewSources{users, images, cards, nullptr}; }
    QWidget window;
};

} // namespace

TEST_F(AccessMembers, VariantsDifferAsTheTableSays)
{
    struct Case {
        const char *name;
        AccessMemberTheme theme;
        bool editable;
        bool added;
        bool hovered;
        bool outer;
        bool border;
        bool icon;
        QStringList menu;
    };
    const QString profile = AccessMemberItem::kProfile;
    const QString addEntry = AccessMemberItem::kAddAccess;
    const QString removeEntry = AccessMemberItem::kRemoveAccess;
    const Case cases[] = {
        {"light at rest", AccessMemberTheme::light, false, false, false, false, false, false, {profile, addEntry}},
        {"light hovered", AccessMemberTheme::light, false, false, true, true, true, true, {profile, addEntry}},
        {"light added", AccessMemberTheme::light, true, true, true, true, true, true, {profile, removeEntry}},
        {"dark editable", AccessMemberTheme::dark, true, false, true, false, false, true, {profile, addEntry}},
        {"dark editable added", AccessMemberTheme::dark, true, true, true, false, false, true, {profile, removeEntry}},
        {"dark read-only", AccessMemberTheme::dark, false, true, true, false, false, false, {profile}},
        {"dark at rest", AccessMemberTheme::dark, true, false, false, false, false, false, {profile, addEntry}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *item = row({.userId = "1", .added = c.added, .editable = c.editable, .theme = c.theme});
        if (c.hovered) {
            hover(item);
        }
        EXPECT_EQ(item->outerBackground().alpha() > 0, c.outer);
        EXPECT_EQ(item->borderColor().alpha() > 0, c.border);
        EXPECT_EQ(item->iconShown(), c.icon);
        EXPECT_EQ(item->icon()->isVisible(), c.icon);
        EXPECT_EQ(item->contentHighlight().alpha() > 0, c.hovered);
        EXPECT_EQ(item->menuEntries(), c.menu);
        if (c.icon) {
            EXPECT_EQ(item->icon()->props().source, c.added ? QStringLiteral("assets/vectors/area/dismiss_circle.svg")
                                                            : QStringLiteral("assets/vectors/area/add_circle.svg"));
        }
        delete item;
    }
}

TEST_F(AccessMembers, NameColoursFollowVariantRoleAndHover)
{
    struct Case {
        const char *uid;
        AccessMemberTheme theme;
        bool hovered;
        QRgb colour;
    };
    const Case cases[] = {
        {"1", AccessMemberTheme::light, false, InvitationColors::name},
        {"1", AccessMemberTheme::light, true, InvitationColors::nameHover},
        {"3", AccessMemberTheme::light, false, AppColors::accent},
        {"3", AccessMemberTheme::dark, false, AppColors::accentLight},
        {"1", AccessMemberTheme::dark, false, AppColors::textSecondary},
        {"1", AccessMemberTheme::dark, true, AppColors::textHighlight},
    };
    for (const Case &c : cases) {
        auto *item = row({.userId = c.uid, .theme = c.theme});
        if (c.hovered) {
            hover(item);
        }
        EXPECT_EQ(item->nameColor().rgba(), c.colour) << c.uid << int(c.theme) << c.hovered;
        delete item;
    }
}

TEST_F(AccessMembers, ActionsMatchTheRowsAddedState)
{
    QStringList added;
    QStringList removed;
    auto *plain = row({.userId = "1", .added = false, .onAdd = [&](const QString &uid) { added.append(uid); },
                       .onRemove = [&](const QString &uid) { removed.append(uid); }});
    hover(plain);
    QTest::mouseClick(plain->icon(), Qt::LeftButton);
    auto *member = row({.userId = "2", .added = true, .onAdd = [&](const QString &uid) { added.append(uid); },
                        .onRemove = [&](const QString &uid) { removed.append(uid); }});
    hover(member);
    QTest::mouseClick(member->icon(), Qt::LeftButton);
    EXPECT_EQ(added, QStringList{"1"});
    EXPECT_EQ(removed, QStringList{"2"});
}

TEST_F(AccessMembers, UnknownUserShowsNothingUntilItsRecordArrives)
{
    auto *item = row({.userId = "9"});
    hover(item);
    EXPECT_FALSE(item->iconShown());
    EXPECT_TRUE(item->menuEntries().isEmpty());
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(120, 20));
    item->openMenu(QPointF(120, 120));
    EXPECT_FALSE(item->cards()->isOpen());
    EXPECT_FALSE(item->menu()->isOpen());
    EXPECT_TRUE(cards.asked.isEmpty());

    users.put(person("9", "Late"));
    EXPECT_EQ(item->user()->name, "Late");
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(120, 20));
    EXPECT_TRUE(item->cards()->isOpen());
    EXPECT_EQ(cards.asked, QStringList{"9"});
}

TEST_F(AccessMembers, PickerEmptyTextsAndCaseInsensitiveSearch)
{
    CreateChannelSelectPeople picker({}, filterOver(users), &window, views());
    picker.resize(524, 174);
    picker.show();
    ASSERT_TRUE(waitFor([&] { return picker.filterHasMembers() && picker.filterAllWithoutHasMembers(); }));
    EXPECT_EQ(picker.leftEmptyText(), CreateChannelSelectPeople::kNoMembers);
    EXPECT_EQ(picker.rightEmptyText(), CreateChannelSelectPeople::kNoMembers);

    picker.setProps({.addedIds = {"1"}, .candidateIds = {"1", "2", "3"}});
    struct Case {
        const char *search;
        QStringList right;
        QString empty;
    };
    const Case cases[] = {
        {"", {"2", "3"}, {}},
        {"BO", {"2"}, {}},
        {"ar", {"3"}, {}},
        {"alice", {}, CreateChannelSelectPeople::kNoMatch}, // added members are not offered again
        {"zz", {}, CreateChannelSelectPeople::kNoMatch},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.search);
        picker.onRightSearchChanged(QString::fromUtf8(c.search));
        ASSERT_TRUE(waitFor([&] { return picker.filterAllWithoutHasMembers().has_value(); }));
        EXPECT_EQ(*picker.filterAllWithoutHasMembers(), c.right);
        EXPECT_EQ(picker.rightEmptyText(), c.empty);
        EXPECT_EQ(picker.rightRows().size(), c.right.size());
    }
    EXPECT_EQ(*picker.filterHasMembers(), QStringList{"1"});
}

TEST_F(AccessMembers, PickerReportsNewListsAndKeepsUnknownIds)
{
    QList<QStringList> reported;
    CreateChannelSelectPeopleProps props{.addedIds = {"ghost", "1"}, .candidateIds = {"1", "2", "3"}};
    props.onChanged = [&](const QStringList &ids) { reported.append(ids); };
    CreateChannelSelectPeople picker(props, filterOver(users), &window, views());
    ASSERT_TRUE(waitFor([&] { return picker.filterHasMembers() && picker.filterAllWithoutHasMembers(); }));
    // The unknown id is not drawn on the left.
    EXPECT_EQ(*picker.filterHasMembers(), QStringList{"1"});

    picker.onAddMember("2");
    picker.onAddMember("1"); // already added: nothing
    picker.onRemoveMember("1");
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[0], (QStringList{"ghost", "1", "2"}));
    EXPECT_EQ(reported[1], (QStringList{"ghost"}));

    // Until the owner passes a new list, what counts as added is the list last given.
    ASSERT_TRUE(waitFor([&] { return picker.filterAllWithoutHasMembers().has_value(); }));
    EXPECT_EQ(*picker.filterAllWithoutHasMembers(), (QStringList{"2", "3"}));
    props.addedIds = reported[0];
    picker.setProps(props);
    ASSERT_TRUE(waitFor([&] { return picker.filterHasMembers() && picker.filterAllWithoutHasMembers(); }));
    EXPECT_EQ(*picker.filterHasMembers(), (QStringList{"1", "2"}));
    EXPECT_EQ(*picker.filterAllWithoutHasMembers(), QStringList{"3"});

    // A row's own icon goes through the same path.
    ASSERT_EQ(picker.rightRows().size(), 1);
    AccessMemberItem *carol = picker.rightRows().first();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(carol, &enter);
    QTest::mouseClick(carol->icon(), Qt::LeftButton);
    ASSERT_EQ(reported.size(), 3);
    EXPECT_EQ(reported[2], (QStringList{"ghost", "1", "2", "3"}));
}
