#include "user_widgets_test_support.h"

#include "support/async_test.h"
#include "timing/durations.h"
#include "uikit/loading/card_loading.h"
#include "uikit/tooltips/custom_tooltip.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/cache_image.h"
#include "ui/widgets/user/info_detail_widget.h"
#include "ui/widgets/user/game_and_time.h"
#include "ui/widgets/user/reaction_tag.h"
#include "ui/widgets/user/reaction_tool_tip.h"
#include "ui/widgets/user/reactor_source.h"
#include "ui/widgets/user/avatar_row.h"
#include "ui/widgets/user/top_content_widget.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_item.h"
#include "ui/widgets/user/layered_card_data_source.h"
#include "ui/widgets/user/user_item_name.h"
#include "ui_user/image_file.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace user_widgets_test;

namespace {

using FakeCardData = FakeCardSource;

class Sources : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(1200, 800);
        window.show();
    }
    [[nodiscard]] ViewSources views() { return ViewSources{users, images, cards, nullptr}; }
    QString writeImage(const QString &name)
    {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    [[nodiscard]] QList<QWidget *> overlayEntries(const QString &name) const
    {
        QList<QWidget *> found;
        for (auto *widget : window.findChildren<QWidget *>(name)) {
            if (widget->isVisible()) {
                found.append(widget);
            }
        }
        return found;
    }

    FakeUserSource users;
    FakeImageSource images;
    FakeCardData cards;
    QTemporaryDir dir;
    QWidget window;
};

UserDetail detailOf(const QString &uid, const QString &name)
{
    UserDetail detail;
    detail.uid = uid;
    detail.name = name;
    detail.pid = QStringLiteral("p-") + uid;
    return detail;
}

} // namespace

TEST_F(Sources, AvatarClickOpensTheCardFromThePointerThenAtItsPlace)
{
    auto user = person("7", "Ann");
    auto *row = new UserItem(UserItemProps{.user = user, .width = 302.0}, &window, views());
    row->move(900, 600);
    row->show();
    UserAvatar *avatar = row->avatar();
    const QPoint click = avatar->rect().center();
    QTest::mouseClick(avatar, Qt::LeftButton, {}, click);
    const QPointF pointer = QPointF(avatar->mapTo(&window, click));

    ASSERT_TRUE(row->cards()->isOpen());
    ASSERT_EQ(cards.pending.size(), 1);
    EXPECT_EQ(cards.pending.first().uid, "7");
    EXPECT_NE(row->cards()->entry()->findChild<ui::CardLoading *>(), nullptr);
    EXPECT_EQ(row->cards()->entry()->pos(), pointer.toPoint()); // the placeholder sits at the pointer

    // A second request while the card is open is ignored.
    row->cards()->showCard(QPointF(5, 5), QStringLiteral("8"));
    EXPECT_EQ(cards.pending.size(), 1);

    cards.answer(detailOf("7", "Ann"));
    InfoDetailWidget *card = row->cards()->card();
    ASSERT_NE(card, nullptr);
    // Lower half of an 800-px window: the bottom edge 10 px above the window's bottom, and the
    // left edge 310 px from the right edge.
    const QPoint at = row->cards()->entry()->pos();
    EXPECT_EQ(at.x(), 1200 - 310);
    EXPECT_EQ(at.y() + card->cardHeight(), 790);

    // A right-click elsewhere closes the card.
    auto *elsewhere = new QLabel("x", &window);
    elsewhere->setGeometry(10, 10, 40, 20);
    elsewhere->show();
    QTest::mouseClick(elsewhere, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(row->cards()->isOpen());

    // A click on an avatar while its card is open closes that card with the press and opens a
    // fresh one from the click.
    QTest::mouseClick(avatar, Qt::LeftButton, {}, click);
    QTest::mouseClick(avatar, Qt::LeftButton, {}, click);
    EXPECT_TRUE(row->cards()->isOpen());
    EXPECT_EQ(cards.pending.size(), 2);
}

TEST_F(Sources, OwnCardAlwaysAsksForARefreshAndFollowsTheState)
{
    cards.self.name = QStringLiteral("Me");
    UserCardPresenter presenter(&window, views());
    presenter.showSelfUserCard(QPointF(100, 100));
    EXPECT_EQ(cards.selfRefreshes, 1);
    ASSERT_NE(presenter.card(), nullptr);
    EXPECT_EQ(presenter.entry()->pos(), QPoint(100, 100));
    cards.self.name = QStringLiteral("Me again");
    Q_EMIT cards.selfChanged();
    EXPECT_EQ(presenter.card()->data().name, "Me again");
    presenter.dismissCard();
    EXPECT_FALSE(presenter.isOpen());
}

TEST_F(Sources, EscapeClosesAnOpenCard)
{
    UserCardPresenter presenter(&window, views());
    presenter.showSelfUserCard(QPointF(100, 100));
    ASSERT_TRUE(presenter.isOpen());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(presenter.isOpen());
}

TEST_F(Sources, CacheImageRules)
{
    // Empty source, nothing given: nothing drawn, no space, nothing fetched.
    CacheImage empty(CacheImageProps{}, nullptr, images, users);
    EXPECT_EQ(empty.size(), QSize(0, 0));
    EXPECT_TRUE(images.pending.isEmpty());

    // A changed avatar address keeps the old avatar until the new file is in.
    const QString oldFile = writeImage("old.png");
    images.paths.insert("https://x/old.png", oldFile);
    users.lastAvatars.insert("https://x/new.png", "https://x/old.png");
    CacheImage avatar(avatarCached("https://x/new.png", 39, false, [] { return new QLabel("none"); }), nullptr, images, users);
    EXPECT_EQ(avatar.shownPath(), oldFile);
    auto *file = qobject_cast<ui_user::ImageFile *>(avatar.content());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->props().cacheWidth, 80); // size 39 decodes at 80
    const QString newFile = writeImage("new.png");
    images.complete(newFile);
    EXPECT_EQ(avatar.shownPath(), newFile);
    EXPECT_EQ(avatarCached("a", 40, false, {}).decodeWidth, 160);

    // A cached file gone from disk is reported and dropped.
    images.paths.insert("https://x/gone.png", dir.filePath("gone.png"));
    CacheImage gone(avatarCached("https://x/gone.png", 40, false, {}), nullptr, images, users);
    ASSERT_TRUE(test_support::waitFor([&] { return !images.missing.isEmpty(); }));
    EXPECT_EQ(images.missing, QList<QString>{"https://x/gone.png"});
    EXPECT_FALSE(images.paths.contains("https://x/gone.png"));

    // Banner kinds choose their store.
    EXPECT_EQ(generalBanner("b", ui::BoxFit::cover, false, BannerKind::discoverCarousel, 0).type, ImageCacheType::areaBanner());
    EXPECT_EQ(generalBanner("b", ui::BoxFit::fill, false, BannerKind::user, 0).type, ImageCacheType::banner());
}

TEST_F(Sources, AvatarDotAndPointer)
{
    UserAvatar plain(UserAvatarProps{.source = {}, .size = 30, .showOnlineDot = true}, nullptr, images, users);
    EXPECT_EQ(plain.dotColor(), QRgb(0xFF808080)); // online unknown: grey
    EXPECT_NE(plain.picture()->content(), nullptr); // the empty avatar picture
    EXPECT_TRUE(plain.testAttribute(Qt::WA_TransparentForMouseEvents));
    UserAvatar online(UserAvatarProps{.source = {}, .size = 30, .onTapUp = [](QPointF) {}, .online = true,
                                      .showOnlineDot = true}, nullptr, images, users);
    EXPECT_EQ(online.dotColor(), QRgb(0xFF68DE0C));
    EXPECT_EQ(online.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Sources, AvatarRowShowsElevenAndThePlusMarker)
{
    QStringList ids;
    for (int i = 0; i < 15; ++i) {
        ids.append(QString::number(i));
        users.users.insert(QString::number(i), person(QString::number(i), "u"));
    }
    auto props = AvatarRowProps{.userIds = ids, .leftOffset = [](int i) { return i * 15.0; }, .endView = [] { return AvatarRow::plusEnd(15); },
                                .showEnd = true};
    AvatarRow row(props, nullptr, users, images);
    EXPECT_EQ(row.cells().size(), 12); // eleven avatars and the marker
    EXPECT_EQ(row.cells().last()->x(), 165);
}

TEST(InfoCard, TextsAndBlocks)
{
    EXPECT_EQ(GameAndTime::timeString("G", 59'000), "刚刚开始");
    EXPECT_EQ(GameAndTime::timeString("G", 61 * 60'000), "已经玩了1小时1分钟");
    EXPECT_EQ(GameAndTime::timeString("G", 60 * 60'000), "已经玩了1小时0分钟");
    EXPECT_EQ(GameAndTime::timeString("G", 5 * 60'000), "已经玩了5分钟");
    EXPECT_EQ(GameAndTime::timeString("", 5 * 60'000), "");

    FakeUserSource users;
    FakeImageSource images;
    InfoDetailWidget deleted(InfoDetailData{.name = "x", .deleted = true, .playing = true, .gameName = "G"}, nullptr,
                             images, users);
    EXPECT_NE(deleted.findChild<QWidget *>("deleted"), nullptr);
    EXPECT_EQ(deleted.findChild<QWidget *>("displayId"), nullptr);
    EXPECT_EQ(deleted.findChild<QWidget *>("introduction"), nullptr);
    EXPECT_EQ(deleted.findChild<QWidget *>("game"), nullptr);

    InfoDetailWidget member(InfoDetailData{.member = true, .name = "m", .playing = true}, nullptr, images, users);
    EXPECT_EQ(static_cast<ui::FixedText *>(member.findChild<QWidget *>("introduction"))->props().text,
              InfoDetailWidget::kEmptyIntroduction);
    EXPECT_EQ(member.findChild<QWidget *>("game"), nullptr); // playing without a game name
    auto *vip = member.findChild<QWidget *>("vipIcon");
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->geometry().right() + 1, 4 + 292 + 22); // sticks out over the right edge
    EXPECT_EQ(InfoDetailWidget::nameColor(true), QRgb(0xFFBBE4DD));

    int bannerClicks = 0;
    InfoDetailWidget editable(InfoDetailData{.name = "e", .editable = true, .bannerAction = [&] { ++bannerClicks; },
                                             .playing = true, .gameName = "G"},
                              nullptr, images, users);
    EXPECT_EQ(editable.findChild<QWidget *>("game"), nullptr);
    auto *banner = editable.findChild<QWidget *>("editableBanner");
    ASSERT_NE(banner, nullptr);
    QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(bannerClicks, 1);
    EXPECT_EQ(member.findChild<QWidget *>("editableBanner"), nullptr); // read-only: no mask, no click
    InfoDetailWidget playing(InfoDetailData{.name = "p", .playing = true, .gameName = "G"}, nullptr, images, users);
    EXPECT_NE(playing.findChild<QWidget *>("game"), nullptr);
}

TEST_F(Sources, UserRowHoverIconAndNameColours)
{
    auto *trailingHidden = new UserItem(UserItemProps{.user = person("1", "A"),
                                                      .hoverIcon = [] { return new QLabel("h"); },
                                                      .trailing = [] { return QList<QWidget *>{new QLabel("t")}; },
                                                      .width = 302.0},
                                        &window, views());
    trailingHidden->show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(trailingHidden, &enter);
    EXPECT_NE(trailingHidden->hoverIconView(), nullptr);
    EXPECT_FALSE(trailingHidden->trailingViews().first()->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(trailingHidden, &leave);
    EXPECT_TRUE(trailingHidden->trailingViews().first()->isVisible());

    auto *kept = new UserItem(UserItemProps{.user = person("2", "B"), .trailing = [] { return QList<QWidget *>{new QLabel("t")}; },
                                            .width = 302.0},
                              &window, views());
    kept->show();
    QApplication::sendEvent(kept, &enter);
    EXPECT_TRUE(kept->trailingViews().first()->isVisible());

    using Name = UserItemName::Props;
    EXPECT_EQ(UserItemName::colorOf(Name{.selected = true, .vip = true}), QRgb(0xFFBBE4DD));
    EXPECT_EQ(UserItemName::colorOf(Name{.hovering = true, .vip = true}), QRgb(0xFFDCFBF6));
    EXPECT_EQ(UserItemName::colorOf(Name{.selected = true}), QRgb(0xFFEEEEEE));
    EXPECT_EQ(UserItemName::colorOf(Name{.color = 0xFFDCDCDC}), QRgb(0xFFDCDCDC));
    EXPECT_EQ(UserItemName::colorOf(Name{}), QRgb(0x80FFFFFF));
}

namespace {
class FakeReactors final : public ReactorSource {
public:
    QList<UserId> list;
    [[nodiscard]] QList<UserId> reactors() const override { return list; }
    void set(QList<UserId> ids)
    {
        list = std::move(ids);
        Q_EMIT reactorsChanged();
    }
};
} // namespace

TEST(ReactionTag, WidthsAndColours)
{
    struct Case {
        int count;
        std::optional<qreal> tag;
    };
    for (const Case &c : {Case{9, 42}, Case{10, 50}, Case{999, 58}, Case{9999, 66}, Case{10000, std::nullopt}}) {
        const auto widths = ReactionTag::widthsFor(c.count);
        EXPECT_EQ(widths.has_value(), c.tag.has_value()) << c.count;
        if (widths && c.tag) {
            EXPECT_EQ(widths->tag, *c.tag);
        }
    }
    FakeUserSource users;
    ReactionTag big(ReactionTagProps{.reaction = {Emoji{"赞", "👍", "1"}, 12345, false}}, nullptr, nullptr, users);
    ReactionTag small(ReactionTagProps{.reaction = {Emoji{"赞", "👍", "1"}, 9, false}}, nullptr, nullptr, users);
    EXPECT_EQ(small.width(), 42);
    EXPECT_GT(big.width(), 42);

    using L = ReactionTag::Looks;
    auto same = [](L a, L b) { return a.background == b.background && a.border == b.border; };
    EXPECT_TRUE(same(ReactionTag::looksFor(false, true, true), L{0x1AFFFFFF, 0xFF282828}));
    EXPECT_TRUE(same(ReactionTag::looksFor(true, true, true), L{0x1AFFFFFF, std::nullopt}));
    EXPECT_TRUE(same(ReactionTag::looksFor(false, true, false), L{0x0FFFFFFF, 0x80FFFFFF}));
    EXPECT_TRUE(same(ReactionTag::looksFor(false, false, false), L{0x0FFFFFFF, std::nullopt}));
    EXPECT_TRUE(same(ReactionTag::looksFor(true, true, false), L{0x4DFFFFFF, std::nullopt}));
    EXPECT_TRUE(same(ReactionTag::looksFor(true, false, false), L{0x33FFFFFF, std::nullopt}));
    EXPECT_EQ(ReactionTag::countColor(true), QRgb(0xFFDCDCDC));
    EXPECT_EQ(ReactionTag::countColor(false), QRgb(0x80FFFFFF));
}

TEST(ReactionTag, HoverAsksForReactorsAfterRestingAndTheTipNamesThem)
{
    timing::ScopedTimeScale scale(0.1);
    FakeUserSource users;
    for (const char *uid : {"1", "2", "3", "4"}) {
        users.users.insert(uid, person(uid, QStringLiteral("n") + uid));
    }
    FakeReactors reactors;
    QWidget window;
    window.resize(400, 400);
    window.show();
    QStringList hovered;
    int exits = 0;
    auto *tag = new ReactionTag(ReactionTagProps{.reaction = {Emoji{"赞", "👍", "1"}, 12, true},
                                                 .messageId = "m1",
                                                 .onHover = [&](const QString &m, const QString &e) { hovered.append(m + e); },
                                                 .onExit = [&] { ++exits; reactors.set({}); }},
                                &reactors, &window, users);
    tag->move(10, 300);
    tag->show();
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 305), QPointF(15, 305));
    QApplication::sendEvent(tag, &enter);
    ASSERT_TRUE(tag->tooltip()->isShowing());
    auto *tip = tag->tooltip()->bubble()->findChild<ReactionToolTip *>();
    if (tip == nullptr) {
        tip = qobject_cast<ReactionToolTip *>(tag->tooltip()->bubble());
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), "赞"); // the emoji's name until the reactors arrive
    EXPECT_TRUE(hovered.isEmpty()); // right after entering: nothing asked yet
    ASSERT_TRUE(test_support::waitFor([&] { return !hovered.isEmpty(); })); // after the hover rest
    EXPECT_EQ(hovered, QStringList{"m1👍"});

    reactors.set({UserId::fromUid("1"), UserId::fromUid("2"), UserId::fromUid("3"), UserId::fromUid("4")});
    EXPECT_EQ(tip->text(), "n1、n2、n3 和其他 9玩家评价为 “赞”");
    reactors.set({UserId::fromUid("1"), UserId::fromUid("2"), UserId::fromUid("3")});
    EXPECT_EQ(tip->text(), "n1、n2、n3的评价为 “赞”");

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tag, &leave);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(reactors.list.isEmpty());
}

TEST(TopContentWidget, HoverViewAndTapOnlyWhileEnabled)
{
    int taps = 0;
    auto hover = [] { return new QLabel("change"); };
    auto *picture = new QLabel("picture");
    picture->resize(60, 60);
    TopContentWidget enabled(picture, hover, true, [&] { ++taps; });
    enabled.show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&enabled, &enter);
    EXPECT_NE(enabled.hoverView(), nullptr);
    QTest::mouseClick(&enabled, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(taps, 1);

    auto *other = new QLabel("picture");
    other->resize(60, 60);
    TopContentWidget disabled(other, hover, false, [&] { ++taps; });
    disabled.show();
    QApplication::sendEvent(&disabled, &enter);
    EXPECT_EQ(disabled.hoverView(), nullptr);
    QTest::mouseClick(&disabled, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(taps, 1);
}

// Own cards come from the layer while it lives, then from the others' source again; other users'
// cards always come from the others' source, and only the serving source's changes are announced.
TEST(LayeredCardDataSourceTest, OwnCardsFollowTheLayerWhileItLives)
{
    FakeCardSource others;
    others.self.name = QStringLiteral("base");
    LayeredCardDataSource cards(others);
    int changes = 0;
    QObject::connect(&cards, &CardDataSource::selfChanged, [&changes] { ++changes; });
    EXPECT_EQ(cards.selfInfo().name, QStringLiteral("base"));
    Q_EMIT others.selfChanged();
    EXPECT_EQ(changes, 1);

    auto own = std::make_unique<FakeCardSource>();
    own->self.name = QStringLiteral("own");
    cards.setOwn(own.get());
    EXPECT_EQ(cards.selfInfo().name, QStringLiteral("own"));
    cards.refreshSelf();
    EXPECT_EQ(own->selfRefreshes, 1);
    EXPECT_EQ(others.selfRefreshes, 0);
    QObject context;
    cards.requestDetail(QStringLiteral("7"), &context, [](const UserDetail &) {});
    EXPECT_EQ(others.pending.size(), 1);
    EXPECT_TRUE(own->pending.isEmpty());
    Q_EMIT others.selfChanged();
    EXPECT_EQ(changes, 1) << "the base's own card is not the one shown";
    Q_EMIT own->selfChanged();
    EXPECT_EQ(changes, 2);

    own.reset();
    EXPECT_EQ(cards.selfInfo().name, QStringLiteral("base"));
    Q_EMIT others.selfChanged();
    EXPECT_EQ(changes, 3);
}
