#include "ui/pages/chat/messages/message_decoration/date_line.h"
#include "ui/pages/chat/messages/message_decoration/intrinsic_width_toggle.h"
#include "ui/pages/chat/messages/message_decoration/message_header_layout.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/messages/message_decoration/message_time.h"
#include "ui/pages/chat/messages/message_decoration/message_user_badge.h"

#include "data/data/user_data_provider.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/widgets/user/cache_image.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QCoreApplication>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

UserBadge badge(UserBadgeType type, QString name = QStringLiteral("官方"))
{
    UserBadge b;
    b.type = type;
    b.name = std::move(name);
    b.imageUrl = QStringLiteral("https://cdn.invalid/badge.png");
    return b;
}

Message textAt(const QString &id, const QString &sender, const QDateTime &at)
{
    TextMessage m;
    m.id = id;
    m.senderUid = sender;
    m.content = QStringLiteral("你好");
    m.state = MessageStatus::success;
    m.timestamp = at.toMSecsSinceEpoch() * 1000;
    return Message(m);
}

} // namespace

TEST(MessageTimeViewTest, ShowsTheHeaderTimeWithTheYearOnlyForAnotherYear)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime thisYear(QDate(now.date().year(), 1, 2), QTime(3, 4, 5));
    const QDateTime lastYear(QDate(now.date().year() - 1, 12, 31), QTime(23, 59, 58));
    EXPECT_EQ(MessageTime(textAt("a", "u", thisYear)).text(), QStringLiteral("01月02日 03:04:05"));
    EXPECT_EQ(MessageTime(textAt("b", "u", lastYear)).text(),
              QStringLiteral("%1年12月31日 23:59:58").arg(now.date().year() - 1));
    MessageTime time(textAt("c", "u", thisYear));
    EXPECT_EQ(time.sizeHint(), QSize(MessageTime::naturalWidth(time.text()), MessageTime::kHeight));
}

TEST(DateLineTest, TwentyHighAndIndented)
{
    DateLine line(QStringLiteral("2024年05月01日"));
    EXPECT_EQ(line.sizeHint().height(), DateLine::kHeight);
    EXPECT_EQ(line.sizeHint().width(),
              DateLine::kIndent + QFontMetrics(DateLine::font()).horizontalAdvance(QStringLiteral("2024年05月01日")));
}

TEST(MessageHeaderLayoutTest, UnknownSenderBadgesAndSuffix)
{
    const QRect header(100, 10, 400, 18);
    const QString time = QStringLiteral("05月01日 09:00:00");
    const int timeWidth = MessageTime::naturalWidth(time);

    // Unknown sender: 30 px of blank, then the time; no name, no badges.
    const auto unknown = layoutMessageHeader(header, std::nullopt, {badge(UserBadgeType::staff)}, time, 96);
    EXPECT_FALSE(unknown.known);
    EXPECT_TRUE(unknown.badges.isEmpty());
    EXPECT_EQ(unknown.time.left(), 130);

    const auto plain = layoutMessageHeader(header, QStringLiteral("小林"), {}, time, 96);
    EXPECT_EQ(plain.time.left(), plain.name.right() + 1 + 6);

    // The 4 px gap stands even when no badge shows; unknown badges take no space.
    const auto allUnknown =
        layoutMessageHeader(header, QStringLiteral("小林"), {badge(UserBadgeType::unknown)}, time, 96);
    ASSERT_EQ(allUnknown.badges.size(), 1);
    EXPECT_TRUE(allUnknown.badges[0].isNull());
    EXPECT_EQ(allUnknown.time.left(), allUnknown.name.right() + 1 + 4 + 6);

    const auto mixed = layoutMessageHeader(
        header, QStringLiteral("小林"),
        {badge(UserBadgeType::staff), badge(UserBadgeType::unknown), badge(UserBadgeType::staff)}, time, 96);
    ASSERT_EQ(mixed.badges.size(), 3);
    EXPECT_EQ(mixed.badges[0], QRect(mixed.name.right() + 1 + 4, 10 - 1, 20, 20));
    EXPECT_TRUE(mixed.badges[1].isNull());
    EXPECT_EQ(mixed.badges[2].left(), mixed.badges[0].right() + 1);
    EXPECT_EQ(mixed.time.left(), mixed.badges[2].right() + 1 + 6);

    // A long name gives way: badges and time stay whole and clear of the suffix.
    for (const int suffix : {96, 36}) {
        const auto longName = layoutMessageHeader(header, QString(80, QChar(0x540D)), {badge(UserBadgeType::staff)},
                                                  time, suffix);
        EXPECT_TRUE(longName.shownName.endsWith(QChar(0x2026)));
        EXPECT_EQ(longName.shownTime, time);
        EXPECT_EQ(longName.time.width(), timeWidth);
        EXPECT_LE(longName.time.right() + 1, header.right() + 1 - suffix);
    }
}

TEST(MessageUserBadgeTest, ImageFromTheBadgeCacheAndTipOnlyWithAName)
{
    user_widgets_test::FakeImageSource images;
    MessageUserBadge staff(badge(UserBadgeType::staff), nullptr, images);
    EXPECT_EQ(staff.sizeHint(), QSize(20, 20));
    ASSERT_NE(staff.image(), nullptr);
    EXPECT_EQ(staff.image()->props().type, ImageCacheType::badge());
    EXPECT_EQ(staff.image()->props().source, QStringLiteral("https://cdn.invalid/badge.png"));
    ASSERT_NE(staff.tooltip(), nullptr);
    EXPECT_NE(staff.tooltip()->tooltip(), nullptr);
    EXPECT_EQ(staff.tooltip()->props().maxLines, 50);
    EXPECT_EQ(staff.tooltip()->props().offset, QPointF(0, 10));

    MessageUserBadge nameless(badge(UserBadgeType::staff, QString()), nullptr, images);
    EXPECT_EQ(nameless.tooltip() ? nameless.tooltip()->tooltip() : nullptr, nullptr);

    MessageUserBadge unknown(badge(UserBadgeType::unknown), nullptr, images);
    EXPECT_EQ(unknown.sizeHint(), QSize(0, 0));
    EXPECT_EQ(unknown.image(), nullptr);
    EXPECT_EQ(unknown.tooltip(), nullptr);
}

TEST(MessageRowBadgesTest, RowShowsOneBadgeViewPerShownBadgeAndFollowsTheUser)
{
    installApplicationViewSources(SessionContext::application());
    user_widgets_test::FakeImageSource images;
    ImageSource::setCurrent(&images);
    auto user = std::make_shared<User>();
    user->uid = QStringLiteral("b1");
    user->name = QStringLiteral("徽章用户");
    user->type = UserTypes::person;
    user->badges = {badge(UserBadgeType::staff), badge(UserBadgeType::unknown), badge(UserBadgeType::staff, "二")};
    UserDataProvider::instance().putUser(user);

    MessageRow row;
    row.resize(600, 100);
    const Message message = textAt("m1", "b1", QDateTime::currentDateTime());
    row.bind(message, MessageRowContext{true, true, false});
    row.resize(600, row.heightAt(600));
    auto visible = [&row] {
        QList<MessageUserBadge *> shown;
        for (auto *view : row.findChildren<MessageUserBadge *>(Qt::FindDirectChildrenOnly)) {
            if (!view->isHidden()) {
                shown.append(view);
            }
        }
        return shown;
    };
    auto shown = visible();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1]->badge().name, QStringLiteral("二"));
    for (auto *view : shown) {
        EXPECT_TRUE(row.geometryNow().header.contains(view->geometry().center()));
        EXPECT_EQ(view->size(), QSize(20, 20));
    }

    auto changed = std::make_shared<User>(*user);
    changed->badges = {};
    // The cache keeps the older of two copies stamped in one millisecond.
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    while (QDateTime::currentMSecsSinceEpoch() == stamp) {
    }
    UserDataProvider::instance().putUser(changed);
    QCoreApplication::processEvents();
    // The timeline binds the row again when its sender's record changes (a row outside one
    // reads its source at the bind).
    row.bind(message, MessageRowContext{true, true, false});
    EXPECT_TRUE(visible().isEmpty());
    ImageSource::setCurrent(nullptr);
}

// A row works out what it paints when it lays out, not on each paint: a record that arrives
// after the bind (the sender renamed and made VIP, a mentioned member's name) must show, once
// the row is bound again (as its timeline does on such a record), as in a row bound afterwards.
TEST(MessageRowBadgesTest, ARecordArrivingAfterTheBindShowsAsInARowBoundAfterIt)
{
    installApplicationViewSources(SessionContext::application());
    user_widgets_test::FakeImageSource images;
    ImageSource::setCurrent(&images);
    auto person = [](const QString &uid, const QString &name, UserRoles role) {
        auto user = std::make_shared<User>();
        user->uid = uid;
        user->name = name;
        user->type = UserTypes::person;
        user->role = role;
        return user;
    };
    struct Case {
        const char *what;
        QString sender;
        QString content;
        UserPtr before; ///< null: unknown until the change
        UserPtr after;
    };
    const Case cases[] = {
        {"the sender renamed and made VIP", QStringLiteral("r1"), QStringLiteral("你好"),
         person(QStringLiteral("r1"), QStringLiteral("旧名字"), UserRoles::normal),
         person(QStringLiteral("r1"), QStringLiteral("新的名字"), UserRoles::vip)},
        {"a mentioned member's name arrives", QStringLiteral("r2"), QStringLiteral("看看 (met)r3(met) 这里"), nullptr,
         person(QStringLiteral("r3"), QStringLiteral("成员三"), UserRoles::normal)},
    };
    UserDataProvider::instance().putUser(person(QStringLiteral("r2"), QStringLiteral("发送者"), UserRoles::normal));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) {
            UserDataProvider::instance().putUser(c.before);
        }
        TextMessage text = *textAt(QStringLiteral("m-") + c.sender, c.sender, QDateTime::currentDateTime()).as<TextMessage>();
        text.content = c.content;
        const Message message(text);
        auto bound = [&](MessageRow &row) {
            row.resize(600, 100);
            row.bind(message, MessageRowContext{true, true, false});
            row.resize(600, row.heightAt(600));
        };
        MessageRow row;
        bound(row);
        const QImage old = row.grab().toImage();
        // The cache keeps the older of two copies stamped in one millisecond.
        const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
        while (QDateTime::currentMSecsSinceEpoch() == stamp) {
        }
        UserDataProvider::instance().putUser(c.after);
        QCoreApplication::processEvents();
        bound(row);
        MessageRow fresh;
        bound(fresh);
        ASSERT_EQ(row.size(), fresh.size());
        const QImage followed = row.grab().toImage();
        EXPECT_NE(followed, old) << "the change shows";
        EXPECT_EQ(followed, fresh.grab().toImage());
    }
    ImageSource::setCurrent(nullptr);
}

// Rows outside a timeline handed a user source of their own read their senders from it at
// each bind, whatever the application's user cache holds.
TEST(MessageRowBadgesTest, RowsFollowTheUserSourceTheirFactoryHandsThem)
{
    class OwnUsers final : public UserSource {
    public:
        [[nodiscard]] UserPtr userSync(const UserId &id) const override { return users.value(id.id); }
        [[nodiscard]] RobotUserPtr robotSync(const UserId &) const override { return nullptr; }
        void fetchUser(const UserId &id) override { fetched.append(id.id); }
        void fetchRobot(const UserId &) override {}
        void fetchRobotInfo(RobotType) override {}
        [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
        QHash<QString, UserPtr> users;
        QStringList fetched;
    };
    user_widgets_test::FakeImageSource images;
    ImageSource::setCurrent(&images);
    UserDataProvider::instance().resetForTest();
    OwnUsers own;
    auto user = std::make_shared<User>();
    user->uid = QStringLiteral("s1");
    user->name = QStringLiteral("来源里的人");
    user->type = UserTypes::person;
    user->badges = {badge(UserBadgeType::staff), badge(UserBadgeType::staff, "二")};
    own.users.insert(user->uid, user);

    user_widgets_test::FakeCardSource cards;
    auto actions = std::make_shared<MessageRowActions>();
    actions->views.emplace(ViewSources{own, images, cards, nullptr});
    QWidget list;
    auto *row = new MessageRow(&list, MessageHoverScope::messageList, actions);
    row->resize(600, 100);
    row->bind(textAt("m1", "s1", QDateTime::currentDateTime()), MessageRowContext{true, true, false});
    row->resize(600, row->heightAt(600));
    auto shownBadges = [row] {
        int shown = 0;
        for (auto *view : row->findChildren<MessageUserBadge *>(Qt::FindDirectChildrenOnly)) {
            shown += view->isHidden() ? 0 : 1;
        }
        return shown;
    };
    EXPECT_EQ(shownBadges(), 2);
    EXPECT_TRUE(own.fetched.isEmpty()) << "a sender the row's source holds is not fetched";
    const UserId sender = UserId::fromUid(QStringLiteral("s1"));
    EXPECT_TRUE(layoutMessageHeaderFor(*row->message(), row->geometryNow().header, 96, own.userSync(sender)).known);
    EXPECT_FALSE(
        layoutMessageHeaderFor(*row->message(), row->geometryNow().header, 96, UserSource::current().userSync(sender)).known)
        << "the application's cache does not know the sender";
    EXPECT_EQ(row->item().sender(), user) << "the row's item holds its source's record";

    auto changed = std::make_shared<User>(*user);
    changed->badges = {};
    own.users.insert(changed->uid, changed);
    own.publish(changed);
    const Message again = *row->message();
    row->bind(again, MessageRowContext{true, true, false});
    EXPECT_EQ(shownBadges(), 0) << "bound again, the row reads its source's new record";

    delete row;
    own.publish(user); // nobody listens any more
    ImageSource::setCurrent(nullptr);
}

TEST(IntrinsicWidthTest, CardColumnTextColumnFooterAndReactions)
{
    auto fixed = [](QSize natural) {
        return [natural](int maxWidth) { return QSize(std::min(natural.width(), maxWidth), natural.height()); };
    };
    const struct {
        const char *name;
        bool notText;
        int width;
        QSize content;
        std::optional<QSize> footer;
        int reactions;
        QRect expectContent;
        QRect expectFooter;
        int height;
    } cases[] = {
        // a card narrower than its footer: both take the footer's width
        {"card+wide footer", true, 500, {120, 60}, QSize(150, 20), 0, {0, 24, 150, 60}, {0, 84, 150, 20}, 104},
        // a card wider than its footer: the footer spans the card exactly
        {"card+narrow footer", true, 500, {300, 60}, QSize(150, 20), 26, {0, 24, 300, 60}, {0, 84, 300, 20}, 130},
        // the column never exceeds the free width
        {"card too wide", true, 200, {300, 60}, std::nullopt, 0, {0, 24, 200, 60}, {}, 84},
        // text shrinks to its words, the footer takes the whole width
        {"text+footer", false, 500, {80, 20}, QSize(150, 20), 0, {0, 22, 80, 20}, {0, 42, 500, 20}, 62},
        {"text alone", false, 500, {700, 40}, std::nullopt, 30, {0, 22, 500, 40}, {}, 92},
    };
    for (const auto &c : cases) {
        IntrinsicWidthInput input;
        input.notText = c.notText;
        input.width = c.width;
        input.content = fixed(c.content);
        if (c.footer) {
            input.footer = fixed(*c.footer);
        }
        const int reactions = c.reactions;
        input.reactionsHeight = [reactions](int) { return reactions; };
        const auto place = placeIntrinsicWidth(input);
        EXPECT_EQ(place.header.height(), c.notText ? 20 : 18) << c.name;
        EXPECT_EQ(place.content, c.expectContent) << c.name;
        EXPECT_EQ(place.footer, c.expectFooter) << c.name;
        EXPECT_EQ(place.reactions.top(), place.footer.isNull() ? place.content.bottom() + 1 : place.footer.bottom() + 1)
            << c.name;
        EXPECT_EQ(place.height, c.height) << c.name;
    }
}

TEST(IntrinsicWidthTest, ViewPlacesItsChildren)
{
    struct Sized final : QWidget {
        explicit Sized(QSize hint) : hint(hint) {}
        QSize sizeHint() const override { return hint; }
        QSize hint;
    };
    auto sized = [](QSize hint) { return new Sized(hint); };
    auto *header = sized({200, 20});
    auto *card = sized({120, 60});
    auto *footer = sized({150, 20});
    IntrinsicWidthToggle toggle(true, header, card, footer, nullptr);
    toggle.resize(400, toggle.heightForWidth(400));
    toggle.show();
    EXPECT_EQ(toggle.height(), 20 + 4 + 60 + 20);
    EXPECT_EQ(card->geometry(), QRect(0, 24, 150, 60));
    EXPECT_EQ(footer->geometry(), QRect(0, 84, 150, 20));
    EXPECT_EQ(card->parentWidget(), &toggle);
}
