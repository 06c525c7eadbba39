#include "ui/pages/area/lottery/create_lottery.h"

#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"
#include "etc/api/api_service.h"
#include "http_api/api_base.h"
#include "select/picker_button.h"
#include "select/picker_dialog.h"
#include "select/date_picker_dialog.h"
#include "select/time_picker_dialog.h"
#include "select/date_select.h"
#include "select/time_select.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/under_line_input.h"
#include "support/widget_input.h"

#include <QDateTime>
#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::processEventsFor;
using test_support::waitFor;
using namespace std::chrono_literals;
using json_qt::Json;

namespace {

/// Moves the keyboard focus into `field` and out again, as a click elsewhere does.
void focusThrough(QWidget *field)
{
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(field, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(field, &out);
}

CreateLotteryState ready()
{
    return CreateLotteryState{.areaId = "20001", .channelId = "c1", .activityName = "周年庆", .prize = "耳机", .qty = 3,
                              .date = QDate(2030, 5, 1), .timeOfDay = QTime(20, 30)};
}

class CreateLotteryTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        m_window.resize(800, 700);
        m_window.show();
    }
    timing::ScopedTimeScale m_scale{0.05};
    QWidget m_window;
};

TEST_F(CreateLotteryTest, SubmitNeedsBothNamesACountADateAndATime)
{
    const QString twenty = QString(20, QChar(0x4E00));
    struct Case {
        const char *name;
        CreateLotteryChanges changes;
        bool canSubmit;
    };
    const QList<Case> cases{
        {"all set", {}, true},
        {"blank activity", {.activityName = "   "}, false},
        {"20 CJK characters", {.activityName = twenty}, true},
        {"21 characters", {.activityName = twenty + "x"}, false},
        {"blanks count toward 20", {.prize = " " + twenty}, false},
        {"blank prize", {.prize = ""}, false},
        {"no count", {.qty = 0}, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ready().copyWith(c.changes).canSubmit(), c.canSubmit) << c.name;
    }
    CreateLotteryState noTime = ready();
    noTime.timeOfDay.reset();
    EXPECT_FALSE(noTime.canSubmit()) << "a date but no time";
    EXPECT_EQ(noTime.secondsSinceEpoch(), 0);
    CreateLotteryState noDate = ready();
    noDate.date.reset();
    EXPECT_FALSE(noDate.canSubmit());

    // Local time; a left-out value keeps the old one, and only hour and minute of the time count.
    EXPECT_EQ(ready().secondsSinceEpoch(), QDateTime(QDate(2030, 5, 1), QTime(20, 30), Qt::LocalTime).toSecsSinceEpoch());
    EXPECT_EQ(ready().copyWith({.date = std::nullopt}).date, QDate(2030, 5, 1));
    EXPECT_EQ(ready().copyWith({.timeOfDay = QTime(20, 30, 45)}), ready());
    EXPECT_EQ(ready().copyWith({.activityName = " 周年庆 "}).activityNameTrimmed(), "周年庆");
}

TEST_F(CreateLotteryTest, TheCountIsRewrittenWhenTheInputLosesFocus)
{
    for (const auto &[typed, shown] : std::initializer_list<std::pair<QString, QString>>{
             {"05", "5"}, {"0", ""}, {"00", ""}, {"99", "99"}, {"", ""}}) {
        EXPECT_EQ(CreateLottery::normalisedQty(typed), shown) << typed.toStdString();
    }
    QPointer<ui::DialogRoute> route = openCreateLotteryDialog(&m_window, SessionContext::application().commands(), "20001", "c1");
    auto *dialog = route->findChild<CreateLottery *>();
    ASSERT_NE(dialog, nullptr);
    auto *cubit = dialog->findChild<CreateLotteryCubit *>();
    ASSERT_NE(cubit, nullptr);
    QLineEdit *qty = dialog->qtyInput()->field();
    QTest::keyClicks(qty, "a05x7");
    EXPECT_EQ(qty->text(), "05") << "two digits at most";
    EXPECT_EQ(cubit->state().qty, 5);
    focusThrough(qty);
    EXPECT_EQ(qty->text(), "5");
    EXPECT_EQ(cubit->state().qty, 5);
    qty->clear();
    QTest::keyClicks(qty, "00");
    EXPECT_EQ(cubit->state().qty, 0);
    focusThrough(qty);
    EXPECT_EQ(qty->text(), "");
    route->pop();
}

TEST_F(CreateLotteryTest, TwoQuickTapsSendOneLotteryAfterTheThrottleAndCloseTheDialog)
{
    QPointer<ui::DialogRoute> route = openCreateLotteryDialog(&m_window, SessionContext::application().commands(), "20001", "c1");
    auto *dialog = route->findChild<CreateLottery *>();
    auto *cubit = dialog->findChild<CreateLotteryCubit *>();
    test_support::typeText(dialog->activityInput()->field(), " 周年庆 ");
    test_support::typeText(dialog->prizeInput()->field(), "耳机");
    QTest::keyClicks(dialog->qtyInput()->field(), "3");
    EXPECT_TRUE(dialog->submitButton()->isUnavailable());
    cubit->changeDate(QDate(2030, 5, 1));
    EXPECT_TRUE(dialog->submitButton()->isUnavailable()) << "a date but no time";
    cubit->changeDate(std::nullopt);
    EXPECT_EQ(cubit->state().date, QDate(2030, 5, 1)) << "a dismissed picker keeps the date";
    cubit->changeTimeOfDay(QTime(20, 30));
    EXPECT_EQ(dialog->dateSelect()->field()->shownText(), "2030-05-01");
    ASSERT_FALSE(dialog->submitButton()->isUnavailable());

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !route || !route->isOpen(); }));
    EXPECT_GE(clock.elapsed(), timing::scaled(CreateLottery::kSubmitThrottle).count() - 5);
    // The second click falls inside the throttle window: waiting the window out is what shows
    // it never sends.
    processEventsFor(3 * timing::scaled(CreateLottery::kSubmitThrottle));
    const auto posts = requestsTo(QStringLiteral("/robot/v1/interactions"));
    ASSERT_EQ(posts.size(), 1);
    const Json body = posts[0].json();
    EXPECT_EQ(body["type"], "LOTTERY_ROBOT");
    EXPECT_EQ(body["area"], "20001");
    EXPECT_EQ(body["channel"], "c1");
    ASSERT_TRUE(body["data"].is_string()) << "the lottery travels as one JSON text";
    const Json data = Json::parse(body["data"].get<std::string>());
    EXPECT_EQ(data["activityName"], "周年庆");
    EXPECT_EQ(data["prize"], "耳机");
    EXPECT_EQ(data["qty"], 3);
    EXPECT_EQ(data["startTime"], QDateTime(QDate(2030, 5, 1), QTime(20, 30), Qt::LocalTime).toSecsSinceEpoch());
}

TEST_F(CreateLotteryTest, ARefusedLotteryKeepsTheDialogOpen)
{
    m_service.route("POST", "/robot/v1/interactions", [](const fake_service::RecordedRequest &) {
        return fake_service::Reply::json(Json{{"status", false}, {"message", "抽奖机器人未启用"}, {"data", nullptr}});
    });
    http_api::ApiBase::setHooks({.onApiResponseToast = &ApiService::onApiResponseToast});
    QPointer<ui::DialogRoute> route = openCreateLotteryDialog(&m_window, SessionContext::application().commands(), "20001", "c1");
    auto *dialog = route->findChild<CreateLottery *>();
    auto *cubit = dialog->findChild<CreateLotteryCubit *>();
    cubit->changeActivityName("周年庆");
    cubit->changePrize("耳机");
    cubit->changeQty(1);
    cubit->changeDate(QDate(2030, 5, 1));
    cubit->changeTimeOfDay(QTime(9, 5));
    QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return requestsTo(QStringLiteral("/robot/v1/interactions")).size() == 1; }));
    // The refusal's toast shows its answer is in; what the dialog does with it is queued behind.
    ASSERT_TRUE(waitFor([&] { return m_toasts.join(',').contains("抽奖机器人未启用"); })) << m_toasts.join(',').toStdString();
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(route && route->isOpen());
    EXPECT_EQ(cubit->state().activityName, "周年庆");
    route->pop();
}

} // namespace
