#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "ui/pages/area/voice_channel_detail/interaction_stickers.h"
#include "ui/pages/area/voice_channel_detail/voice_card_parts.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_card.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_content.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_header.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_page.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_layout.h"
#include "env_service/env_table.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/widgets/fade/fade_in_out.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "support/async_test.h"

#include <QApplication>
#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace zeph;
namespace vd = zeph::voice_detail;

VoiceChannelCardItem card(const QString &uid, bool shared = false)
{
    VoiceChannelCardItem item;
    item.person = uid;
    item.level = 2;
    item.isScreenShared = shared;
    return item;
}

QList<VoiceChannelCardItem> cards(const QStringList &uids)
{
    QList<VoiceChannelCardItem> list;
    for (const QString &uid : uids) {
        list.append(card(uid));
    }
    return list;
}

QStringList uidsOf(const QList<VoiceChannelCardItem> &list)
{
    QStringList uids;
    for (const VoiceChannelCardItem &c : list) {
        uids.append(c.person);
    }
    return uids;
}

TEST(VoiceBandLayout, ColumnsFollowTheMainWindowsWidthAndCardsShareTheRest)
{
    struct Case {
        int window;
        int columns;
    };
    for (const Case &c : {Case{1079, 3}, Case{1080, 3}, Case{1317, 3}, Case{1318, 4}, Case{1555, 4}, Case{1556, 5},
                          Case{600, 3}}) {
        EXPECT_EQ(vd::itemCountPerRow(c.window), c.columns) << c.window;
    }
    EXPECT_NEAR(vd::cardWidth(900, 3), (900.0 - 64) / 3, 1e-9);
    EXPECT_EQ(vd::cardWidth(40, 3), 0); // never negative in a squeezed window
}

TEST(VoiceBandLayout, AJoinAndALeaveInOneUpdateInsertFirstThenRemoveAtTheWorkingPlace)
{
    struct Case {
        QStringList before, after;
        QList<vd::GridUpdatePlan::Step> inserts, removes;
        QStringList during;
    };
    const QList<Case> cases = {
        {{"a", "b", "c"}, {"a", "d", "c"}, {{"d", 1}}, {{"b", 2}}, {"a", "d", "b", "c"}},
        {{"a", "b"}, {"b", "a"}, {}, {}, {"a", "b"}}, // a move is no insert or removal
        {{}, {"a", "b"}, {{"a", 0}, {"b", 1}}, {}, {"a", "b"}},
        {{"a", "b", "c"}, {}, {}, {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {{"a", "b", "c"}, {"x", "c", "y"}, {{"x", 0}, {"y", 2}}, {{"a", 1}, {"b", 2}}, {"x", "a", "y", "b", "c"}},
    };
    for (const Case &c : cases) {
        const vd::GridUpdatePlan plan = vd::gridUpdatePlan(c.before, c.after);
        EXPECT_EQ(plan.inserts, c.inserts) << c.before.join(',').toStdString() << " -> " << c.after.join(',').toStdString();
        EXPECT_EQ(plan.removes, c.removes) << c.before.join(',').toStdString() << " -> " << c.after.join(',').toStdString();
        EXPECT_EQ(plan.during, c.during) << c.before.join(',').toStdString() << " -> " << c.after.join(',').toStdString();
    }
    EXPECT_EQ(uidsOf(vd::findAddedElements(cards({"a", "b"}), cards({"c", "a", "d"}))), (QStringList{"c", "d"}));
}

TEST(VoiceBandLayout, TextsOfTheCardsAndTheHeader)
{
    using std::chrono::seconds;
    struct Case {
        QString got, want;
    };
    for (const Case &c : {
             Case{vd::speechModeText(true, "F2"), "自由发言"},
             Case{vd::speechModeText(false, "F2"), "按F2说话"},
             Case{vd::speechModeText(false, "未设置"), "未设置"},
             Case{vd::speechModeText(false, ""), "未设置"},
             Case{vd::teamUpText(seconds(59 * 60), false), "你和ta一起开黑了0小时"},
             Case{vd::teamUpText(seconds(59 * 60), true), "你和ta一起开黑了59分钟"},
             Case{vd::teamUpText(seconds(2 * 3600 + 3599), false), "你和ta一起开黑了2小时"},
             Case{vd::teamUpText(seconds(-5), false), "你和ta一起开黑了0小时"},
             Case{vd::titleText(3, "语音一"), "共3位用户在语音频道 「语音一」开黑中"},
         }) {
        EXPECT_EQ(c.got, c.want);
    }
    EXPECT_EQ(vd::recentShown({"1", "2", "3", "4", "5"}), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(vd::recentShown({"1", "2", "3", "4"}), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(vd::stickerOffset(0, 0, 278), QPointF(-85, -82));
    EXPECT_NEAR(vd::stickerOffset(0.999, 0, 278).x(), 193.7, 0.1);
}

TEST(VoiceBandLayout, ShareChangesShowMyShareOrReturnToTheCardsOnlyWhenTheShownShareEnds)
{
    using vd::ShareChange;
    struct Case {
        const char *what;
        QStringList before, after;
        vd::ShareSituation now;
        ShareChange want;
    };
    const QList<Case> cases = {
        {"nothing changed", {"b"}, {"b"}, {"me", false, "b", false}, ShareChange::none},
        {"I started", {}, {"me"}, {"me", true, {}, false}, ShareChange::showMine},
        {"my card shares but the holder says I do not", {}, {"me"}, {"me", false, {}, false}, ShareChange::none},
        {"someone unwatched stopped", {"b", "c"}, {"b"}, {"me", false, "b", false}, ShareChange::none},
        {"the watched one stopped", {"b"}, {}, {"me", false, "b", false}, ShareChange::showCards},
        {"the watched one stopped in full screen", {"b"}, {}, {"me", false, "b", true}, ShareChange::leaveFullScreenAndShowCards},
        {"I stopped", {"me"}, {}, {"me", false, "me", false}, ShareChange::showCards},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(vd::screenShareChange(cards(c.before), cards(c.after), c.now), c.want) << c.what;
    }
}

VoiceChannelDetailBloc::Services bandOffline()
{
    VoiceChannelDetailBloc::Services s;
    s.followEngine = false;
    s.followCards = false;
    s.myUid = [] { return QStringLiteral("10001"); };
    return s;
}

/// A band context over a seeded detail holder, an in-memory user cache and a fixed window width.
class VoiceBandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *uid : {"10001", "10002", "10003", "10004", "10005", "10006"}) {
            m_users.put(user_widgets_test::person(uid, QStringLiteral("用户") + uid));
        }
        auto context = std::make_shared<VoiceBandContext>(m_users, m_images);
        context->detail = &m_detail;
        context->myUid = [] { return QStringLiteral("10001"); };
        context->windowWidth = [this] { return m_windowWidth; };
        context->avatarMenu = [this](QWidget *, QPoint, const User &member, int level) {
            m_menus << member.uid + "/" + QString::number(level);
        };
        m_context = context;
    }
    void seed(const QList<VoiceChannelCardItem> &list, const QString &channel = QStringLiteral("c1"))
    {
        VoiceChannelDetailState s = m_detail.state();
        s.channelId = channel;
        s.personAndLevel = list;
        QList<VoiceChannelMember> icons;
        for (const VoiceChannelCardItem &c : list) {
            VoiceChannelMember m;
            m.id = c.person;
            icons.append(m);
        }
        s.addVoiceChannelUid = icons;
        m_detail.seedForPreview(s);
    }

    VoiceChannelDetailBloc m_detail{bandOffline()};
    user_widgets_test::FakeUserSource m_users;
    user_widgets_test::FakeImageSource m_images;
    int m_windowWidth = 1200;
    QStringList m_menus;
    VoiceBandContextPtr m_context;
};

TEST_F(VoiceBandTest, TheGridKeepsCellsByUidAndFadesAJoinerInAndALeaverOut)
{
    VoiceChannelDetailContent grid(m_context, nullptr);
    grid.resize(900, vd::kGridHeight);
    grid.show();
    grid.setCards(cards({"10001", "10002", "10003"}), "c1");
    ASSERT_EQ(grid.cellCount(), 3);
    EXPECT_EQ(grid.itemCountPerRow(), 3);
    EXPECT_NEAR(grid.cardWidth(), (900.0 - 64) / 3, 1e-9);
    m_windowWidth = 1318; // four columns keep the whole working order in the first row
    grid.resize(1000, vd::kGridHeight);
    ASSERT_EQ(grid.itemCountPerRow(), 4);
    VoiceChannelDetailCardWrapper *stays = grid.cell("10003");

    grid.setCards(cards({"10001", "10004", "10003"}), "c1");
    EXPECT_EQ(grid.cell("10003"), stays); // the cell that stays is the same widget
    EXPECT_EQ(grid.leavingCount(), 1);    // 10002 fades out where it stood
    EXPECT_NE(grid.cell("10004"), nullptr);
    EXPECT_NE(grid.cell("10004")->graphicsEffect(), nullptr); // and 10004 fades in
    // While 10002 fades, it keeps its place in the working order: 10003 stands one further on.
    EXPECT_EQ(stays->geometry(), grid.cellRect(3));
    grid.finishAnimations();
    EXPECT_EQ(grid.leavingCount(), 0);

    // A wider main window gives more columns; the grid's own width does not.
    m_windowWidth = 1556;
    grid.resize(1001, vd::kGridHeight);
    EXPECT_EQ(grid.itemCountPerRow(), 5);
    EXPECT_EQ(grid.cell("10003")->geometry(), grid.cellRect(2));
}

TEST_F(VoiceBandTest, ALargeRoomMakesCardsOnlyForTheRowsInView)
{
    QStringList many;
    for (int i = 0; i < 500; ++i) {
        many << QString::number(20000 + i);
    }
    VoiceChannelDetailContent grid(m_context, nullptr);
    grid.resize(900, vd::kGridHeight);
    grid.show();
    grid.setCards(cards(many), "c1");
    EXPECT_LE(grid.cellCount(), 6); // two rows of three at most
    grid.scroller()->verticalScrollBar()->setValue(grid.cellRect(300).top());
    EXPECT_NE(grid.cell(many[300]), nullptr);
    EXPECT_EQ(grid.cell(many[0]), nullptr);
    EXPECT_LE(grid.cellCount(), 9);
}

TEST_F(VoiceBandTest, CardKindsShowTheirOwnParts)
{
    struct Case {
        const char *what;
        VoiceChannelCardItem item;
        bool mixer, capsule, recent;
    };
    for (const Case &c : {Case{"my own card", card("10001"), true, false, true},
                          Case{"another member", card("10002"), false, true, true},
                          Case{"another member sharing", card("10003", true), false, false, false},
                          Case{"my own card sharing", card("10001", true), true, false, false}}) {
        VoiceChannelDetailCard view(m_context, c.item, 278, nullptr);
        view.resize(278, vd::kCellHeight);
        ASSERT_TRUE(view.loaded()) << c.what;
        EXPECT_EQ(view.mixer() != nullptr, c.mixer) << c.what;
        EXPECT_EQ(view.teamUp() != nullptr, !c.mixer) << c.what;
        EXPECT_EQ(view.capsule() != nullptr, c.capsule) << c.what;
        EXPECT_EQ(view.recent() != nullptr, c.recent) << c.what;
        if (view.mixer()) {
            EXPECT_EQ(view.mixer()->modeText()->text(), QStringLiteral("自由发言"));
            EXPECT_EQ(view.mixer()->name(), QStringLiteral("用户10001"));
        } else {
            EXPECT_EQ(view.teamUp()->line(), QStringLiteral("你和ta一起开黑了0小时"));
        }
        view.openMenu(QPoint(10, 10));
    }
    EXPECT_EQ(m_menus, (QStringList{"10001/2", "10002/2", "10003/2", "10001/2"}));

    // A member whose record is unknown shows an empty box, and no menu.
    VoiceChannelDetailCard unknown(m_context, card("99999"), 278, nullptr);
    EXPECT_FALSE(unknown.loaded());
    unknown.openMenu(QPoint(1, 1));
    EXPECT_EQ(m_menus.size(), 4);
    m_users.put(user_widgets_test::person("99999", "迟到"));
    EXPECT_TRUE(unknown.loaded());
}

TEST_F(VoiceBandTest, TheOwnCardsShareLayerOffersStartAndStopAndOthersOfferWatchOnHover)
{
    VoiceChannelCardShareLayer mine(m_context, false, "10001");
    VoiceChannelCardShareLayer theirs(m_context, true, "10002");
    EXPECT_TRUE(mine.isSelf());
    EXPECT_FALSE(mine.startButton()->isHidden());
    EXPECT_TRUE(mine.stopIcon()->isHidden());
    EXPECT_TRUE(mine.watchButton()->isHidden());
    mine.setSharing(true);
    EXPECT_TRUE(mine.startButton()->isHidden());
    EXPECT_FALSE(mine.stopIcon()->isHidden());
    EXPECT_TRUE(mine.watchButton()->isHidden()); // never without hovering

    EXPECT_TRUE(theirs.watchButton()->isHidden());
    theirs.setHovered(true);
    EXPECT_FALSE(theirs.watchButton()->isHidden());
    EXPECT_TRUE(theirs.stopIcon()->isHidden());
    theirs.watchButton()->press();
    ASSERT_TRUE(test_support::waitFor([&] { return !m_detail.state().isVoiceDetailPage; }));
    EXPECT_EQ(m_detail.state().currentEnterUid, QStringLiteral("10002"));
}

TEST_F(VoiceBandTest, AShareThatStartsUnderARestingPointerOffersItsViewer)
{
    // The pointer rests on a card before its share begins (the layer then lets it through and
    // hears no enter), or on the card rebuilt for the share as it shows.
    QWidget window;
    window.resize(400, 300);
    auto *before = new VoiceChannelCardShareLayer(m_context, false, "10002", &window);
    before->setGeometry(0, 0, 200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(window.mapToGlobal(QPoint(100, 75)));
    before->setSharing(true);
    EXPECT_FALSE(before->watchButton()->isHidden());

    auto *rebuilt = new VoiceChannelCardShareLayer(m_context, false, "10003", &window);
    rebuilt->setSharing(true);
    rebuilt->setGeometry(0, 0, 200, 150);
    rebuilt->show();
    EXPECT_FALSE(rebuilt->watchButton()->isHidden());

    auto *elsewhere = new VoiceChannelCardShareLayer(m_context, false, "10004", &window);
    elsewhere->setGeometry(200, 150, 200, 150);
    elsewhere->show();
    elsewhere->setSharing(true);
    EXPECT_TRUE(elsewhere->watchButton()->isHidden());
}

TEST_F(VoiceBandTest, ACardMovedUnderARestingPointerByARelayoutOffersItsViewer)
{
    // Two members share; the pointer rests on the second one's picture. A joiner in front moves
    // the first sharer under the still pointer and the second one away from it.
    VoiceChannelDetailContent grid(m_context, nullptr);
    grid.resize(900, vd::kGridHeight);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QCursor::setPos(grid.mapToGlobal(QPoint(-40, -40))); // off the grid while its cards are made
    grid.setCards({card("10002", true), card("10003", true)}, "c1");
    const auto watchOffered = [&](const QString &uid) {
        VoiceChannelDetailCardWrapper *cell = grid.cell(uid);
        VoiceChannelDetailCard *inner = cell ? cell->card() : nullptr;
        VoiceChannelCardShareLayer *layer = inner && inner->avatar() ? inner->avatar()->shareLayer() : nullptr;
        return layer != nullptr && !layer->watchButton()->isHidden();
    };
    const QRect second = grid.cellRect(1);
    const QPoint onPicture(second.center().x(), second.top() + vd::kPictureHeight / 3);
    QCursor::setPos(grid.scroller()->widget()->mapToGlobal(onPicture));
    ASSERT_TRUE(test_support::waitFor([&] { return watchOffered("10003"); }));
    ASSERT_FALSE(watchOffered("10002"));

    grid.setCards({card("10004"), card("10002", true), card("10003", true)}, "c1");
    ASSERT_EQ(grid.cell("10002")->geometry(), second);
    EXPECT_TRUE(watchOffered("10002"));
    EXPECT_FALSE(watchOffered("10003"));
}

TEST_F(VoiceBandTest, RecentStickersShowAtMostFourAndKeepTheSpaceOfUnknownIds)
{
    QList<CardInteractionSticker> catalogue;
    for (const char *id : {"1", "2", "3", "4", "5"}) {
        catalogue.append(CardInteractionSticker{id, ":/assets/rasters/fistTexture.png", ":/assets/rasters/fistTexture.png", {}, {}, 2500, {}});
    }
    RecentEmojis recent;
    recent.setIds({}, catalogue);
    EXPECT_TRUE(recent.isHidden());
    recent.setIds({"1", "9", "3", "4", "5"}, catalogue);
    EXPECT_EQ(recent.shownIds(), (QStringList{"1", "9", "3", "4"}));
    EXPECT_TRUE(recent.hasPicture(0));
    EXPECT_FALSE(recent.hasPicture(1)); // not in the catalogue: an empty space
    EXPECT_EQ(recent.sizeHint().width(), 4 * RecentEmojis::kIcon + 3 * 2 + 12);
}

TEST_F(VoiceBandTest, TheHeaderShowsFourIconsAndAMoreCircleWithTheCountLineAfterThem)
{
    struct Case {
        int members;
        int shown;
        bool more;
        QString moreText;
        int left;
    };
    for (const Case &c : {Case{4, 4, false, "+0", 112}, Case{5, 4, true, "+1", 136}, Case{1, 1, false, "+0", 40},
                          Case{12, 4, true, "+8", 136}}) {
        AvatarFlow flow(m_context);
        flow.resize(800, AvatarFlow::kIcon);
        QList<VoiceChannelMember> members;
        for (int i = 0; i < c.members; ++i) {
            VoiceChannelMember m;
            m.id = QString::number(10001 + i);
            members.append(m);
        }
        flow.setMembers(members, QStringLiteral("语音一"));
        EXPECT_EQ(flow.shownUids().size(), c.shown) << c.members;
        EXPECT_EQ(flow.showsMore(), c.more) << c.members;
        if (c.more) {
            EXPECT_EQ(flow.moreText(), c.moreText) << c.members;
        }
        EXPECT_EQ(flow.title()->targetLeft(), c.left) << c.members;
        EXPECT_EQ(flow.title()->text(), vd::titleText(c.members, QStringLiteral("语音一")));
    }
}

TEST_F(VoiceBandTest, StickersFlyAtTheirCardsCornerAndGoWithTheCard)
{
    QWidget band;
    band.resize(900, vd::kBandHeight);
    auto *overlay = new VoiceStickerOverlay(&band);
    overlay->setGeometry(0, 0, 900, vd::kStickerOverlayHeight);
    auto *view = new VoiceChannelDetailCard(m_context, card("10002"), 278, overlay, &band);
    view->setGeometry(100, 50, 278, vd::kCellHeight);
    band.show();
    CardInteractionSticker unreadable{"1", {}, {}, "/nonexistent/sticker.webp", {}, 2500, "/nonexistent/a.wav"};
    view->setStickers({ShowCardInteractionSticker{0, 0, unreadable, "10003", "10002", 2500},
                       ShowCardInteractionSticker{0.5, 1, unreadable, "10003", "10002", 2500}});
    ASSERT_EQ(view->stickers()->count(), 2);
    const QList<InteractionAnimation *> flying = view->stickers()->views();
    for (InteractionAnimation *sticker : flying) {
        EXPECT_FALSE(sticker->hasPicture()); // an unreadable picture shows nothing, plays nothing
        EXPECT_FALSE(sticker->playedSound());
    }
    for (InteractionAnimation *sticker : flying) {
        // (x (card width + 1) - 85, 165 y - 82) from the card's corner at (100, 50).
        const QPoint want = sticker->sticker().x == 0 ? QPoint(15, -32) : QPoint(155, 133);
        EXPECT_LE((sticker->pos() - want).manhattanLength(), 1) << sticker->sticker().x;
    }
    EXPECT_FALSE(InteractionAnimation::soundsFor("10001", "10003", "10002"));
    EXPECT_TRUE(InteractionAnimation::soundsFor("10001", "10001", "10002"));
    EXPECT_TRUE(InteractionAnimation::soundsFor("10001", "10003", "10001"));
    EXPECT_FALSE(InteractionAnimation::soundsFor("", "", ""));
    for (InteractionAnimation *sticker : flying) {
        EXPECT_TRUE(sticker->isVisible());
    }
    view->hide(); // a card out of view hides its stickers; they return with it
    EXPECT_FALSE(flying.first()->isVisible());
    view->show();
    EXPECT_TRUE(flying.first()->isVisible());
    delete view;
    EXPECT_TRUE(overlay->findChildren<InteractionAnimation *>().isEmpty());
}

TEST_F(VoiceBandTest, StickersGivenBeforeTheBandShowsAppearWithIt)
{
    QWidget band;
    band.resize(900, vd::kBandHeight);
    auto *overlay = new VoiceStickerOverlay(&band);
    overlay->setGeometry(0, 0, 900, vd::kStickerOverlayHeight);
    auto *view = new VoiceChannelDetailCard(m_context, card("10002"), 278, overlay, &band);
    view->setGeometry(100, 50, 278, vd::kCellHeight);
    CardInteractionSticker sticker{"1", {}, {}, {}, {}, 2500, {}};
    view->setStickers({ShowCardInteractionSticker{0.5, 0.5, sticker, "10003", "10002", 2500}});
    ASSERT_EQ(view->stickers()->count(), 1);
    EXPECT_FALSE(view->stickers()->views().first()->isVisible());
    band.show();
    EXPECT_TRUE(view->stickers()->views().first()->isVisible());
}

TEST_F(VoiceBandTest, TheShareSwitchTakesTheShareLayerOffEveryCard)
{
    env_service::EnvMap switches;
    switches.set("ZEPH_DISABLE_SCREEN_SHARE", "true");
    env_service::EnvTable::instance().resetForTest(switches, "/nonexistent/wendro");
    env_service::EnvTable::instance().ensureSync();
    for (const VoiceChannelCardItem &item : {card("10001"), card("10002", true)}) {
        VoiceChannelDetailCard view(m_context, item, 278, nullptr);
        ASSERT_TRUE(view.loaded());
        EXPECT_EQ(view.avatar()->shareLayer(), nullptr) << item.person.toStdString();
    }
    env_service::EnvTable::instance().resetForTest();
    env_service::EnvTable::instance().ensureSync();
    VoiceChannelDetailCard shown(m_context, card("10002", true), 278, nullptr);
    EXPECT_NE(shown.avatar()->shareLayer(), nullptr);
}

TEST_F(VoiceBandTest, TheBandFadesWithTheSettingAndLetsClicksThroughAtOnceWhenHidden)
{
    FadeInOut fade(new QWidget, true);
    EXPECT_FALSE(fade.testAttribute(Qt::WA_TransparentForMouseEvents));
    fade.setShown(false);
    // Clicks pass from the moment it hides, while the 150 ms fade still draws it.
    EXPECT_TRUE(fade.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(fade.isFading() || fade.opacity() == 0.0);
    fade.setShown(true);
    EXPECT_FALSE(fade.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(VoiceBandTest, ThePageCrossFadesToThePlayerAndBackWhenTheWatchedShareEnds)
{
    seed({card("10001"), card("10002", true)});
    VoiceChannelDetailPage page(m_context);
    page.resize(900, vd::kBandHeight);
    EXPECT_EQ(page.height(), vd::kBandHeight);
    EXPECT_TRUE(page.cardsFade()->isShown());
    m_detail.add(VoiceChannelDetailScreenSharePageGo{false, "10002"});
    ASSERT_TRUE(test_support::waitFor([&] { return page.playerFade()->isShown(); }));
    ASSERT_NE(page.player(), nullptr);
    EXPECT_EQ(page.player()->objectName(), QStringLiteral("screenVideoPlayerPlaceholder"));
    EXPECT_FALSE(page.cardsFade()->isShown());
    // With no share player installed, a click on its place goes back to the cards.
    QTest::mouseClick(page.player(), Qt::LeftButton);
    ASSERT_TRUE(test_support::waitFor([&] { return page.cardsFade()->isShown(); }));
    m_detail.add(VoiceChannelDetailScreenSharePageGo{false, "10002"});
    ASSERT_TRUE(test_support::waitFor([&] { return page.playerFade()->isShown(); }));
    seed({card("10001"), card("10002")}); // 10002 stops sharing
    ASSERT_TRUE(test_support::waitFor([&] { return page.cardsFade()->isShown(); }));
    EXPECT_TRUE(m_detail.state().isVoiceDetailPage);
}

} // namespace
