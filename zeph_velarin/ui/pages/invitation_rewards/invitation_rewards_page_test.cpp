#include "ui/pages/invitation_rewards/invitation_rewards_button.h"

#include "service/account/auth_data_provider.h"
#include "ui/pages/invitation_rewards/invitation_rewards_dialog.h"
#include "ui/pages/invitation_rewards/invitation_rewards_page.h"
#include "ui/pages/invitation_rewards/update_inviter_dialog.h"

#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"
#include "etc/helpers/clipboard_service.h"
#include "logic/bloc/invitation_rewards/invitation_rewards_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "service/app_setting/app_setting_service.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/under_line_input.h"
#include "uikit/overlay/overlay_host.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "ui/widgets/user/avatar_row.h"

#include <QLabel>
#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::runTask;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

const QString kFetch = QStringLiteral("/inviteActivity/v2/userInviteActivityDetail");

QStringList labelsIn(const QWidget *root)
{
    QStringList texts;
    for (const auto *label : root->findChildren<QLabel *>()) {
        texts.append(label->text());
    }
    for (const auto *text : root->findChildren<ui::BoxedText *>()) {
        texts.append(text->labelProps().text);
    }
    return texts;
}

class InvitationRewardsPageTest : public ProviderTest {
protected:
    InvitationRewardsPageTest() : ProviderTest(ProviderTestOptions{.mockEngine = false, .defaultRoutes = true, .timeScale = 0.01}) {}

    void SetUp() override
    {
        ProviderTest::SetUp();
        AppSettingService::instance().resetForTest();
        m_window.resize(900, 700);
        m_page = new InvitationRewardsPage(m_bloc, m_sources.views(), &m_window);
        m_page->resize(m_window.size());
        m_window.show();
    }
    void TearDown() override
    {
        AppSettingService::instance().resetForTest();
        ProviderTest::TearDown();
    }
    void fetch()
    {
        const int before = count(kFetch);
        m_bloc.add(InvitationRewardsFetchData{});
        ASSERT_TRUE(waitFor([&] { return count(kFetch) > before && m_bloc.state().enabled; }));
        ASSERT_TRUE(waitFor([&] { return !m_bloc.isBusy(); }));
        ASSERT_TRUE(test_support::flushPosted());
    }
    QList<QWidget *> cards() const
    {
        QList<QWidget *> list = m_page->findChildren<QWidget *>(QStringLiteral("CardItem"));
        std::sort(list.begin(), list.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        return list;
    }
    QStringList statuses() const
    {
        QStringList list;
        for (QWidget *card : cards()) {
            list.append(card->property("statusText").toString());
        }
        return list;
    }
    QList<UpdateInviterDialog *> openInviterDialogs() const
    {
        QList<UpdateInviterDialog *> open;
        for (QWidget *entry : ui::OverlayHost::of(const_cast<QWidget *>(&m_window))->entries()) {
            auto *route = qobject_cast<ui::DialogRoute *>(entry);
            if (route && route->isOpen()) {
                open.append(route->findChildren<UpdateInviterDialog *>());
            }
        }
        return open;
    }

    user_widgets_test::FakeViewSources m_sources;
    QWidget m_window;
    InvitationRewardsBloc m_bloc{SessionContext::application().identity()};
    InvitationRewardsPage *m_page = nullptr;
};

TEST_F(InvitationRewardsPageTest, EndedUntilTheFirstFetchThenTheTierTable)
{
    EXPECT_NE(m_page->findChild<QWidget *>(QStringLiteral("RewardsEnded")), nullptr);
    EXPECT_TRUE(labelsIn(m_page).contains(InvitationRewardsPage::kEndedText));
    EXPECT_TRUE(cards().isEmpty());

    fetch();
    EXPECT_EQ(m_page->findChild<QWidget *>(QStringLiteral("RewardsEnded")), nullptr);
    const QStringList texts = labelsIn(m_page);
    EXPECT_TRUE(texts.contains(QStringLiteral("WD0001")));
    EXPECT_TRUE(texts.contains(QStringLiteral("15 人")));
    // Tiers 1 to 3 reached, tier 1 claimed.
    EXPECT_EQ(statuses(), (QStringList{"已领取", "领取", "领取", "未达成"}));

    // Lit dots and segments: sample the middle of each in the drawn track.
    auto *track = m_page->findChild<QWidget *>(QStringLiteral("ProgressTrack"));
    ASSERT_NE(track, nullptr);
    const QImage image = track->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto lit = [&](qreal x, qreal y) {
        return image.pixelColor(int(x * ratio), int(y * ratio)).rgb() == QColor::fromRgba(0xFFDCDCDC).rgb();
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lit(InvitationRewardsPage::milestoneLeft(i) + 8, 8), i < 3) << "dot " << i;
    }
    const qreal segmentMiddles[] = {20, InvitationRewardsPage::progressBarLeft(1) + 40, InvitationRewardsPage::progressBarLeft(2) + 40,
                                    InvitationRewardsPage::progressBarLeft(3) + 40, 560};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lit(segmentMiddles[i], 8), i < 3) << "segment " << i;
    }
}

TEST_F(InvitationRewardsPageTest, OtherTierCountsShowAtMostFourAndTheTrackEndsWithTheLast)
{
    auto &activity = m_service.data()["inviteActivity"];
    fetch(); // makes 10001's activity
    const Json four = activity["10001"]["receiveRecords"];
    Json six = four;
    six.push_back(four[0]);
    six.push_back(four[1]);
    activity["10001"]["receiveRecords"] = six;
    fetch();
    EXPECT_EQ(cards().size(), 4);

    activity["10001"]["receiveRecords"] = Json::array({four[0], four[1]});
    fetch();
    ASSERT_TRUE(waitFor([&] { return cards().size() == 2; }));
    auto *track = m_page->findChild<QWidget *>(QStringLiteral("ProgressTrack"));
    ASSERT_NE(track, nullptr);
    const QImage image = track->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The ground above a segment, where nothing of the track is drawn.
    const QRgb ground = image.pixelColor(int((InvitationRewardsPage::progressBarLeft(2) + 40) * ratio), int(ratio)).rgb();
    const auto drawn = [&](qreal x) { return image.pixelColor(int(x * ratio), int(8 * ratio)).rgb() != ground; };
    EXPECT_TRUE(drawn(InvitationRewardsPage::progressBarLeft(1) + 40)) << "the second tier's segment";
    EXPECT_FALSE(drawn(InvitationRewardsPage::progressBarLeft(2) + 40)) << "nothing after the last tier";
    EXPECT_FALSE(drawn(InvitationRewardsPage::milestoneLeft(2) + 8)) << "no third dot";

    activity["10001"].erase("receiveRecords");
    fetch();
    ASSERT_TRUE(waitFor([&] { return cards().isEmpty(); }));
    EXPECT_EQ(m_page->findChild<QWidget *>(QStringLiteral("ProgressTrack")), nullptr) << "no tier list, no rewards";
}

TEST_F(InvitationRewardsPageTest, ClaimingACardFetchesAgainAndMarksIt)
{
    fetch();
    auto *claim = cards().at(1)->findChild<ui::BoxedText *>(QStringLiteral("claimButton"));
    ASSERT_NE(claim, nullptr);
    const int before = count(kFetch);
    QTest::mouseClick(claim, Qt::LeftButton, {}, claim->rect().center());
    ASSERT_TRUE(waitFor([&] { return statuses().value(1) == QStringLiteral("已领取"); }));
    EXPECT_EQ(count(kFetch), before + 1);
    EXPECT_EQ(statuses(), (QStringList{"已领取", "已领取", "领取", "未达成"}));
}

TEST_F(InvitationRewardsPageTest, FifteenInvitedWithTenIdsShowTenAvatarsAndTheDots)
{
    fetch();
    auto *row = m_page->findChild<AvatarRow *>(QStringLiteral("invitedAvatars"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->cells().size(), 12) << "eleven entries (the last id repeated) and the dots mark";
    EXPECT_EQ(row->width(), 276);
    EXPECT_EQ(row->cells().last()->x(), row->cells().at(10)->x()) << "the dots cover the eleventh entry";
    EXPECT_EQ(row->cells().last()->geometry().right() + 1, 276) << "flush right";
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(row->cells().at(k)->x(), int(InvitationRewardsPage::avatarLeft(k, 11)));
    }

    // Four invited: four avatars ending flush right, no dots.
    auto &activity = m_service.data()["inviteActivity"]["10001"];
    activity["inviteUserCount"] = 4;
    activity["inviteUids"] = Json::array({"10002", "10003", "10004", "10005"});
    fetch();
    ASSERT_TRUE(waitFor([&] {
        auto *r = m_page->findChild<AvatarRow *>(QStringLiteral("invitedAvatars"));
        return r != nullptr && r->cells().size() == 4;
    }));
    row = m_page->findChild<AvatarRow *>(QStringLiteral("invitedAvatars"));
    EXPECT_EQ(row->cells().last()->geometry().right() + 1, 276);
}

TEST_F(InvitationRewardsPageTest, InviterRowFollowsItsKind)
{
    struct Case {
        const char *name;
        Json inviter;
        Json canSubmit;
        int kind; // none, unavailable, alreadyHave
    };
    const Case cases[] = {
        {"may still name one", "", true, 0},
        {"absent flag counts as may", "", nullptr, 0},
        {"too late", "", false, 1},
        {"known inviter wins over the flag", "10002", false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto &activity = m_service.data()["inviteActivity"]["10001"];
        activity["inviterUid"] = c.inviter;
        if (c.canSubmit.is_null()) {
            activity.erase("canSubmitInviter");
        } else {
            activity["canSubmitInviter"] = c.canSubmit;
        }
        fetch();
        ASSERT_TRUE(waitFor([&] {
            auto *inviter = m_page->findChild<QWidget *>(QStringLiteral("Inviter"));
            return inviter && inviter->property("kind").toInt() == c.kind;
        }));
        auto *inviter = m_page->findChild<QWidget *>(QStringLiteral("Inviter"));
        EXPECT_EQ(inviter->findChild<QWidget *>(QStringLiteral("fillInviterCode")) != nullptr, c.kind == 0);
        EXPECT_EQ(inviter->findChild<QWidget *>(QStringLiteral("inviterHelp")) != nullptr, c.kind == 1);
        EXPECT_EQ(labelsIn(inviter).contains(QStringLiteral("无邀请人")), c.kind != 2);
    }
}

TEST_F(InvitationRewardsPageTest, InviterDialogTakesSixLettersOrDigitsAndClosesOnSuccess)
{
    fetch();
    auto *fill = m_page->findChild<ui::BoxedText *>(QStringLiteral("fillInviterCode"));
    ASSERT_NE(fill, nullptr);
    QTest::mouseClick(fill, Qt::LeftButton, {}, fill->rect().center());
    ASSERT_TRUE(waitFor([&] { return openInviterDialogs().size() == 1; }));
    UpdateInviterDialog *dialog = openInviterDialogs().first();
    ui::InputField *field = dialog->input()->field();
    field->setFocus();

    QTest::keyClicks(field, QStringLiteral("wd-0!"));
    EXPECT_EQ(dialog->typedCode(), QStringLiteral("wd0")) << "only letters and digits are typed";
    QTest::keyClicks(field, QStringLiteral("0"));
    EXPECT_TRUE(dialog->confirmButton()->isUnavailable()) << "four characters";
    QTest::keyClick(field, Qt::Key_Return);
    // A submit goes through the holder, which stays busy until the service has answered it.
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(waitFor([&] { return !m_bloc.isBusy(); }));
    EXPECT_EQ(count(QStringLiteral("/inviteActivity/v1/submitInviter")), 0) << "Enter is inert below six";

    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_TRUE(dialog->confirmButton()->isUnavailable());
    QTest::keyClicks(field, QStringLiteral("y"));
    EXPECT_FALSE(dialog->confirmButton()->isUnavailable()) << "six characters";
    QTest::keyClicks(field, QStringLiteral("z"));
    EXPECT_EQ(dialog->typedCode().size(), 6) << "at most six";

    // A refused code keeps the dialog open.
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton, {}, dialog->confirmButton()->rect().center());
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("/inviteActivity/v1/submitInviter")) == 1; }));
    ASSERT_TRUE(waitFor([&] { return !m_bloc.isBusy(); })); // the refusal is in
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(openInviterDialogs().size(), 1);

    // The accepted code closes it and shows the inviter.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("WD0002"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return openInviterDialogs().isEmpty(); }));
    ASSERT_TRUE(waitFor([&] {
        auto *inviter = m_page->findChild<QWidget *>(QStringLiteral("Inviter"));
        return inviter && inviter->property("kind").toInt() == 2;
    }));
}

TEST_F(InvitationRewardsPageTest, CopyTellsTheOutcomeAndDoesNothingWithoutACode)
{
    QStringList notices;
    ClipboardService::setNotifier([&notices](bool ok, const QString &text) { notices.append((ok ? "ok:" : "error:") + text); });
    InvitationRewardsPage::copyMineCode(m_bloc);
    EXPECT_TRUE(notices.isEmpty()) << "no details, no code";
    fetch();
    auto *copy = m_page->findChild<ui::BoxedText *>(QStringLiteral("mineCodeCopy"));
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    ASSERT_EQ(notices.size(), 1);
    if (notices.first().startsWith("ok:")) {
        EXPECT_EQ(notices.first(), QStringLiteral("ok:已复制"));
        EXPECT_EQ(ClipboardService::readFilesOrTextFromClipboard().text, QStringLiteral("WD0001"));
    } else {
        // A platform without a clipboard: the failure is shown and reported, nothing escapes.
        EXPECT_EQ(notices.first(), QStringLiteral("error:复制失败"));
        EXPECT_FALSE(m_reports.isEmpty());
    }
    ClipboardService::setNotifier({});
}

TEST_F(InvitationRewardsPageTest, NavigateMovesOnceAndOnlyFetchesWhenAlreadyThere)
{
    NavBloc nav(SessionContext::application());
    int userFetches = 0;
    InvitationRewardsPage::navigate(m_bloc, nav, [&] { ++userFetches; });
    ASSERT_TRUE(waitFor([&] { return nav.state().route == InvitationRewardsPage::kRoute; }));
    ASSERT_TRUE(waitFor([&] { return count(kFetch) == 1; }));
    InvitationRewardsPage::navigate(m_bloc, nav, [&] { ++userFetches; });
    ASSERT_TRUE(waitFor([&] { return count(kFetch) == 2; }));
    EXPECT_EQ(userFetches, 1) << "the route and the user are not refreshed again";

    InvitationRewardsButton button([&] { InvitationRewardsPage::navigate(m_bloc, nav); });
    EXPECT_EQ(button.icon()->props().tooltip, InvitationRewardsButton::kTooltip);
    QTest::mouseClick(button.icon(), Qt::LeftButton, {}, button.icon()->rect().center());
    ASSERT_TRUE(waitFor([&] { return count(kFetch) == 3; }));
}

class FakeVoicePrompt final : public VoicePromptSource {
public:
    bool showToggleButtonPrompt() const override { return shown; }
    void set(bool value)
    {
        shown = value;
        Q_EMIT showToggleButtonPromptChanged(value);
    }
    bool shown = false;
};

TEST_F(InvitationRewardsPageTest, PromptCardShowsOnlyAfterTheGuideAndUntilDismissed)
{
    const auto guide = [this](const char *text) {
        m_service.route("GET", "/client/v1/person/v1/noviceGuide",
                        [value = Json(text)](const RecordedRequest &) { return Reply::json(fake_service::envelope(value)); });
    };
    struct Case {
        const char *name;
        const char *stored;
        bool shown;
    };
    const Case cases[] = {
        {"discovery guide still open", R"({"discoverStep":3,"invitationRewardsStep":1})", false},
        {"after the discovery guide", R"({"discoverStep":4,"invitationRewardsStep":1})", true},
        {"tip already passed", R"({"discoverStep":4,"invitationRewardsStep":2})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        guide(c.stored);
        OnBoardCubit onBoard{AuthDataProvider::instance()};
        runTask(onBoard.onboardInit());
        InvitationRewardsDialog card(onBoard, nullptr, {});
        card.resize(1000, 700);
        card.show();
        EXPECT_EQ(card.cardShown(), c.shown);
        EXPECT_EQ(card.card()->isVisibleTo(&card), c.shown);
        if (c.shown) {
            EXPECT_EQ(card.card()->geometry(), QRect(1000 - 12 - 276, 40, 276, 142));
        }
        onBoard.close();
    }

    // "查看详情" hides the card for good and opens the page; the voice prompt also hides it.
    guide(R"({"discoverStep":4,"invitationRewardsStep":1})");
    OnBoardCubit onBoard{AuthDataProvider::instance()};
    runTask(onBoard.onboardInit());
    int navigations = 0;
    InvitationRewardsDialog card(onBoard, nullptr, [&] { ++navigations; });
    ASSERT_TRUE(card.cardShown());
    card.showDetails();
    ASSERT_TRUE(waitFor([&] { return !card.cardShown(); }));
    EXPECT_EQ(navigations, 1);
    EXPECT_EQ(onBoard.state().invitationRewardsStep, 2);
    onBoard.close();

    OnBoardCubit second{AuthDataProvider::instance()};
    runTask(second.onboardInit());
    FakeVoicePrompt prompt;
    InvitationRewardsDialog other(second, &prompt, {});
    ASSERT_TRUE(other.cardShown());
    prompt.set(false);
    EXPECT_TRUE(other.cardShown()) << "only a change to shown counts";
    prompt.set(true);
    ASSERT_TRUE(waitFor([&] { return !other.cardShown(); }));
    EXPECT_TRUE(second.state().voiceDialogHasShownOnce);
    second.close();
}

} // namespace
