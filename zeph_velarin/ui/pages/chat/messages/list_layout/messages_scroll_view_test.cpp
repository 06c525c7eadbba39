// The real list on the real timeline state holder and the stand-in engine, driven by wheel input.
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"

#include "data/data/session_context.h"
#include "service/account/auth_data_provider.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_test_fixture.h"
#include "logic/mixin/app_focus_cubit.h"
#include "logic/provider/main_holder_fakes.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_skeleton.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/small_views/message_capsule.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QAccessible>
#include <QCursor>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QSet>

#include <algorithm>

namespace zeph {
namespace {

using im_test::control;
using im_test::Json;
using test_support::processEventsFor;
using test_support::waitFor;
using namespace std::chrono_literals;

class MessagesScrollViewTest : public im_test::ImFixture {
protected:
    void SetUp() override
    {
        ImFixture::SetUp();
        restartEngine();
        ASSERT_TRUE(signIn(QStringLiteral("u1")));
        AuthDataProvider::instance().setup(QStringLiteral("u1"), QStringLiteral("sig"));
        installApplicationViewSources(SessionContext::application());
        bloc = std::make_unique<ChattingBloc>(QStringLiteral("chat_page"), SessionContext::application());
        bloc->add(ChattingInitial{});
    }
    void TearDown() override
    {
        list.reset();
        bloc.reset();
        AuthDataProvider::instance().clear();
        ImFixture::TearDown();
    }

    QStringList seed(int count, const std::string &sender = "u2")
    {
        Json messages = Json::array();
        for (int i = 0; i < count; ++i) {
            Json payload = im_test::textSlots("ch-a", sender, "message " + std::to_string(i) + (i % 3 ? " with a longer text that wraps over more than one line of the list at this width" : ""));
            payload[13] = clock += 1000;
            messages.push_back(payload);
        }
        QStringList out;
        const Json ids = control({{"op", "seed"}, {"messages", messages}});
        for (size_t i = 0; i < ids.size(); ++i) {
            out.append(QString::fromStdString(ids[i].get<std::string>()));
            times[out.last()] = messages[i][13].get<qint64>();
        }
        return out;
    }

    void announce(const QString &id, const std::string &sender = "u2")
    {
        Json payload = im_test::textSlots("ch-a", sender, "new");
        payload[0] = id.toStdString();
        payload[13] = times.value(id);
        control({{"op", "emit"}, {"stream", "create_message_coming"}, {"payload", Json::array({payload})}});
    }

    MessagesScrollView *open()
    {
        list = std::make_unique<MessageList>(*bloc);
        list->resize(480, 600);
        list->show();
        // The list decides its direction against its height: the window must have it first.
        EXPECT_TRUE(waitFor([&] { return list->size() == QSize(480, 600); }));
        bloc->add(ChattingCreate{QStringLiteral("ch-a"), QStringLiteral("area-1")});
        EXPECT_TRUE(waitFor([&] { return list->stack() != nullptr; }));
        EXPECT_TRUE(settled());
        return list->stack() ? list->stack()->view() : nullptr;
    }

    /// The holder is through its events and everything they queued for the list has run.
    [[nodiscard]] bool settled()
    {
        return waitFor([&] { return !bloc->isBusy(); }) && test_support::flushPosted();
    }

    /// Resizes the list and waits for the window to take the size.
    [[nodiscard]] bool resizeTo(QSize size)
    {
        list->resize(size);
        return waitFor([&] { return list->size() == size && list->stack()->view()->viewport()->height() > 0; }) && settled();
    }

    void wheel(MessagesScrollView *view, int notches)
    {
        QWidget *target = view->viewport();
        const QPoint at(target->width() / 2, target->height() / 2);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    std::unique_ptr<ChattingBloc> bloc;
    std::unique_ptr<MessageList> list;
    qint64 clock = (QDateTime::currentMSecsSinceEpoch() - 3600 * 1000) * 1000;
    QHash<QString, qint64> times;
};

TEST_F(MessagesScrollViewTest, ReachingTheTopLoadsAPageAndTheTopRowKeepsItsPixelPosition)
{
    const QStringList ids = seed(200);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->bottomUp());
    EXPECT_EQ(view->distanceToBottom(), 0);
    EXPECT_EQ(bloc->state().messages().size(), 16);
    // Wheel up until the skeleton shows and an older page arrives.
    QString topId;
    int topY = 0;
    for (int i = 0; i < 80 && bloc->state().messages().size() == 16; ++i) {
        wheel(view, 1);
        if (bloc->state().messages().size() == 16) {
            // Remember the first message row on screen before the page lands.
            for (const Message &m : bloc->state().messages()) {
                const QRect rect = view->rowRect(m.id());
                if (rect.bottom() > 0 && rect.height() > 0) {
                    topId = m.id();
                    topY = rect.bottom();
                    break;
                }
            }
        }
        ASSERT_TRUE(test_support::flushPosted());
    }
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() == 66; }));
    ASSERT_TRUE(settled());
    // Its text keeps its pixel row: the row's bottom edge (its date divider above may go, as
    // the older page continues the same day).
    EXPECT_EQ(view->rowRect(topId).bottom(), topY);
    EXPECT_EQ(bloc->state().anchorMessageStartId, ids[184]);
    // Rows exist only for the viewport and its margin, however long the window grows.
    EXPECT_LT(view->rowWidgetCount(), 40);
    // A row above the screen growing leaves the screen where it is.
    const QRect before = view->rowRect(topId);
    view->remeasure(QStringLiteral("voice channel detail toggle "));
    EXPECT_EQ(view->rowRect(topId), before);
}

TEST_F(MessagesScrollViewTest, FollowsOthersAtTheBottomButNotFiveHundredPixelsAbove)
{
    seed(60);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->distanceToBottom(), 0);
    timing::ScopedTimeScale fast(0.05);

    // At the bottom: an arrival of another user is followed.
    announce(seed(1).first());
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() == 17; }));
    ASSERT_TRUE(waitFor([&] { return view->distanceToBottom() == 0; }));

    // 500 px above the bottom: it is not.
    for (int i = 0; i < 50 && view->distanceToBottom() < 500; ++i) {
        wheel(view, 1);
    }
    // Waiting out the follow window of the last followed arrival is the point here.
    processEventsFor(50ms);
    const int below = view->distanceToBottom();
    ASSERT_GE(below, 500);
    QString visibleId;
    for (const Message &m : bloc->state().messages()) {
        if (view->rowRect(m.id()).top() >= 0 && view->rowRect(m.id()).height() > 0) {
            visibleId = m.id();
            break;
        }
    }
    const QRect where = view->rowRect(visibleId);
    const QString second = seed(1).first();
    announce(second);
    ASSERT_TRUE(waitFor([&] { return bloc->state().getMessageById(second).has_value(); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(view->rowRect(visibleId), where);
    EXPECT_GT(view->distanceToBottom(), below);
    EXPECT_TRUE(list->stack()->button()->isVisible());

    // An own message always brings the list to the bottom.
    const QString own = seed(1, "u1").first();
    announce(own, "u1");
    ASSERT_TRUE(waitFor([&] { return view->distanceToBottom() == 0 && bloc->state().getMessageById(own).has_value(); }));
}

TEST_F(MessagesScrollViewTest, AShortChatStandsAtTheTopWithoutASkeletonWhenItBeginsWithTheMarker)
{
    seed(3);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->bottomUp());
    EXPECT_TRUE(bloc->state().hasFirstMessage());
    EXPECT_FALSE(view->skeleton()->isVisible());
    EXPECT_EQ(view->rowRect(bloc->state().messages()[1].id()).top(), 0);
    EXPECT_FALSE(list->stack()->button()->isVisible());
}

TEST_F(MessagesScrollViewTest, ABottomUpListStaysAtItsBottomAcrossResizes)
{
    seed(200);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->bottomUp());
    ASSERT_EQ(view->distanceToBottom(), 0);
    // Shorter, taller, narrower, wider: the last row keeps resting on the bottom edge.
    const QList<QSize> sizes = {{480, 360}, {480, 700}, {300, 500}, {640, 420}, {420, 360}};
    for (const QSize &size : sizes) {
        ASSERT_TRUE(resizeTo(size)) << size.width() << "x" << size.height();
        const QString last = bloc->state().messages().last().id();
        EXPECT_EQ(view->distanceToBottom(), 0) << size.width() << "x" << size.height();
        EXPECT_EQ(view->rowRect(last).bottom() + 1, view->viewport()->height()) << size.width() << "x" << size.height();
    }
}

TEST_F(MessagesScrollViewTest, DraggingOverATextRowSelectsItsShownTextAndARightClickKeepsTheSelection)
{
    seed(3);
    Json payload = im_test::textSlots("ch-a", "u2", "**bold** and https://example.com/x");
    payload[13] = clock += 1000;
    const Json ids = control({{"op", "seed"}, {"messages", Json::array({payload})}});
    const QString id = QString::fromStdString(ids[0].get<std::string>());
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    MessageRow *row = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (auto *candidate : view->viewport()->findChildren<MessageRow *>()) {
            if (candidate->isVisible() && candidate->message() && candidate->message()->id() == id) {
                row = candidate;
            }
        }
        return row != nullptr;
    }));
    const QRect block = row->geometryNow().block;
    QTest::mousePress(row, Qt::LeftButton, {}, block.topLeft() + QPoint(1, 4));
    QMouseEvent move(QEvent::MouseMove, QPointF(block.bottomRight() + QPoint(-1, -4)), row->mapToGlobal(QPointF(block.bottomRight())),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(row, &move);
    QTest::mouseRelease(row, Qt::LeftButton, {}, block.bottomRight() + QPoint(-1, -4));
    EXPECT_EQ(view->selectedText(), QStringLiteral("bold and https://example.com/x")) << "marks are not part of the shown text";
    QTest::mousePress(row, Qt::RightButton, {}, block.center());
    QTest::mouseRelease(row, Qt::RightButton, {}, block.center());
    EXPECT_EQ(view->selectedText(), QStringLiteral("bold and https://example.com/x"));
}

TEST_F(MessagesScrollViewTest, AMentionedMembersNewNameRemeasuresTheRowSoRowsBelowMoveWithIt)
{
    seed(3);
    // The mention stands in the middle of the last three rows: the row below must move too.
    Json payload = im_test::textSlots("ch-a", "u2", "hello (met)u9(met) see you there");
    payload[13] = clock += 1000;
    const Json ids = control({{"op", "seed"}, {"messages", Json::array({payload})}});
    const QString id = QString::fromStdString(ids[0].get<std::string>());
    seed(2);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    MessageRow *row = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (auto *candidate : view->viewport()->findChildren<MessageRow *>()) {
            if (candidate->isVisible() && candidate->message() && candidate->message()->id() == id) {
                row = candidate;
            }
        }
        return row != nullptr;
    }));
    const int before = view->rowRect(id).height();
    ASSERT_EQ(before, row->height());
    const auto &messages = bloc->state().messages();
    const auto at = std::find_if(messages.begin(), messages.end(), [&](const Message &m) { return m.id() == id; });
    ASSERT_TRUE(at != messages.end() && at + 1 != messages.end());
    const QString below = (at + 1)->id();
    const QRect belowBefore = view->rowRect(below);

    // A name long enough to wrap the text over more lines.
    auto user = std::make_shared<User>();
    user->uid = QStringLiteral("u9");
    user->name = QString(QStringLiteral("long name ")).repeated(12).trimmed();
    UserDataProvider::instance().putUser(user);
    ASSERT_TRUE(waitFor([&] { return view->rowRect(id).height() > before; }));
    const int after = view->rowRect(id).height();
    EXPECT_EQ(after, row->heightAt(view->viewport()->width())) << "the list holds the row's own height";
    EXPECT_EQ(row->height(), after);
    EXPECT_EQ(view->distanceToBottom(), 0) << "read at its end, the list stays there";
    EXPECT_EQ(view->rowRect(below).height(), belowBefore.height());
    EXPECT_EQ(view->rowRect(below).top(), view->rowRect(id).bottom() + 1);
    UserDataProvider::instance().resetForTest();
}

TEST_F(MessagesScrollViewTest, TheLitRowIsTheOneUnderAStillPointerWhenTheListMovesUnderIt)
{
    MessageHoverNotifier::resetForTest();
    seed(60);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::messageList);
    const QPoint at(view->viewport()->width() / 2, view->viewport()->height() / 2);
    auto rowUnderPointer = [&]() -> QString {
        for (const Message &m : bloc->state().messages()) {
            if (view->rowRect(m.id()).contains(at)) {
                return m.id();
            }
        }
        return {};
    };
    // Lit rows, shown or waiting for reuse, are exactly the one under the pointer.
    auto onlyThatRowLit = [&] {
        const QString under = rowUnderPointer();
        if (under.isEmpty() || scope.value().hovering != under) {
            return false;
        }
        for (auto *row : view->viewport()->findChildren<MessageRow *>(Qt::FindDirectChildrenOnly)) {
            const bool shouldBeLit = row->isVisible() && row->message() != nullptr && row->message()->id() == under;
            if (row->lit() != shouldBeLit) {
                return false;
            }
        }
        return true;
    };
    QCursor::setPos(view->viewport()->mapToGlobal(at));
    ASSERT_TRUE(waitFor(onlyThatRowLit));

    const std::vector<std::pair<const char *, std::function<void()>>> moves = {
        {"a wheel scroll", [&] { wheel(view, 2); }},
        {"a jump to the end", [&] { view->scrollToBottom(0); }},
        {"an own message arriving", [&] {
             const QString own = seed(1, "u1").first();
             announce(own, "u1");
             ASSERT_TRUE(waitFor([&] { return bloc->state().getMessageById(own).has_value(); }));
         }},
    };
    for (const auto &[what, move] : moves) {
        const QString before = rowUnderPointer();
        move();
        ASSERT_TRUE(waitFor([&] { return rowUnderPointer() != before && !rowUnderPointer().isEmpty(); })) << what;
        EXPECT_TRUE(waitFor(onlyThatRowLit)) << what << ": lit " << scope.value().hovering.toStdString();
    }
    MessageHoverNotifier::resetForTest();
}

TEST_F(MessagesScrollViewTest, ATopInsetLetsTheVeryStartScrollClearOfWhatFloatsOverTheTop)
{
    const QStringList ids = seed(40);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->bottomUp());
    constexpr int kInset = 36;
    list->setTopInset(kInset);
    EXPECT_EQ(view->distanceToBottom(), 0) << "a list read at its end stays there";

    QScrollBar *bar = view->verticalScrollBar();
    ASSERT_TRUE(waitFor(
        [&] {
            if (bloc->state().hasFirstMessage() && bar->value() == bar->minimum()) {
                return true;
            }
            bar->setValue(bar->value() - view->viewport()->height() / 2);
            return false;
        },
        20s));
    ASSERT_TRUE(bloc->state().hasFirstMessage());
    ASSERT_EQ(bar->value(), bar->minimum());
    EXPECT_EQ(view->rowRect(ids.first()).top(), kInset + view->rowRect(bloc->state().messages().first().id()).height());

    // The band goes: the start moves up to the top with it.
    list->setTopInset(0);
    EXPECT_EQ(view->rowRect(ids.first()).top(), view->rowRect(bloc->state().messages().first().id()).height());
}

// A row whose top lies just above the scroll-down button keeps its toolbar clear of it.
TEST_F(MessagesScrollViewTest, TheScrollDownButtonNeverCoversTheToolbarOfTheRowBeneathIt)
{
    MessageHoverNotifier::resetForTest();
    seed(60);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    MessageStack *stack = list->stack();
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::messageList);
    auto rowOf = [&](const QString &id) -> MessageRow * {
        for (auto *row : view->viewport()->findChildren<MessageRow *>(Qt::FindDirectChildrenOnly)) {
            if (row->isVisible() && row->message() != nullptr && row->message()->id() == id) {
                return row;
            }
        }
        return nullptr;
    };
    auto toolbarInStack = [&](MessageRow *row) {
        ui::MessageCapsule *capsule = row->capsule();
        return capsule != nullptr && capsule->isVisible() ? QRect(capsule->mapTo(stack, QPoint()), capsule->size()) : QRect();
    };
    // The rows are lit through the notifier alone: a pointer left over the list would light the
    // row beneath it whenever the rows move (a late measure under load does).
    QCursor::setPos(list->mapToGlobal(QPoint(list->width() + 50, list->height() + 50)));
    ASSERT_FALSE(view->viewport()->rect().contains(view->viewport()->mapFromGlobal(QCursor::pos())));
    const QString last = bloc->state().messages().last().id();
    const QString beforeLast = bloc->state().messages()[bloc->state().messages().size() - 2].id();

    // At the end the button is away and the toolbar stands at the row's end.
    scope.addHoveringByMessageId(last);
    ASSERT_TRUE(waitFor([&] { return rowOf(last) != nullptr && rowOf(last)->lit() && !toolbarInStack(rowOf(last)).isEmpty(); }));
    ASSERT_FALSE(stack->button()->isVisible());
    EXPECT_EQ(rowOf(last)->capsule()->geometry().right(), rowOf(last)->geometryNow().toolbarSlot.right());

    // Scrolled up so that a row starts where the button is: its toolbar moves left of the button.
    QScrollBar *bar = view->verticalScrollBar();
    const int buttonTop = stack->button()->geometry().top();
    bar->setValue(bar->value() + view->rowRect(beforeLast).top() - (buttonTop - 10));
    ASSERT_TRUE(waitFor([&] { return stack->button()->isVisible(); }));
    scope.addHoveringByMessageId(beforeLast);
    ASSERT_TRUE(waitFor([&] { return rowOf(beforeLast) != nullptr && !toolbarInStack(rowOf(beforeLast)).isEmpty(); }));
    const QRect toolbar = toolbarInStack(rowOf(beforeLast));
    EXPECT_FALSE(toolbar.intersects(stack->button()->geometry()))
        << "toolbar " << toolbar.x() << "," << toolbar.y() << " " << toolbar.width() << "x" << toolbar.height();
    EXPECT_LT(toolbar.right(), stack->button()->geometry().left());

    // Back at the end, it returns to its place.
    view->scrollToBottom(0);
    ASSERT_TRUE(waitFor([&] { return !stack->button()->isVisible(); }));
    scope.addHoveringByMessageId(last);
    ASSERT_TRUE(waitFor([&] { return rowOf(last) != nullptr && !toolbarInStack(rowOf(last)).isEmpty(); }));
    EXPECT_EQ(rowOf(last)->capsule()->geometry().right(), rowOf(last)->geometryNow().toolbarSlot.right());
    MessageHoverNotifier::resetForTest();
}

TEST(ScrollDownButton, CountText)
{
    ScrollDownButton button;
    const QList<std::pair<qint64, QString>> cases = {{99, "99"}, {100, "99+"}, {5, "5"}};
    for (const auto &[count, text] : cases) {
        button.setCount(count);
        EXPECT_EQ(button.countText(), text);
    }
    button.setCount(0);
    EXPECT_EQ(button.sizeHint().height(), 28);
}

TEST_F(MessagesScrollViewTest, ScrollingToTheVeryStartNeverJumpsOrRepeatsAndKeepsBoundedHeights)
{
    const QStringList ids = seed(700);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    QScrollBar *bar = view->verticalScrollBar();
    const auto firstOnScreen = [&]() -> QString {
        for (const Message &m : bloc->state().messages()) {
            const QRect rect = view->rowRect(m.id());
            if (rect.top() >= 0 && rect.height() > 0) {
                return m.id();
            }
        }
        return {};
    };
    // Up a viewport at a time; whatever lands meanwhile (older pages, the skeleton going when
    // the start is reached) leaves the row on screen where it was.
    const QDeadlineTimer deadline(test_support::stretchedDeadline(60s));
    for (int step = 0; !deadline.hasExpired() && !(bloc->state().hasFirstMessage() && bar->value() == bar->minimum()); ++step) {
        bar->setValue(bar->value() - view->viewport()->height() / 2);
        const QString held = firstOnScreen();
        const QRect where = view->rowRect(held);
        ASSERT_TRUE(test_support::flushPosted());
        if (!held.isEmpty() && bloc->state().getMessageById(held)) {
            // Its text keeps its pixel row: the bottom edge (a date divider above it may go
            // when the older page continues the same day).
            ASSERT_EQ(view->rowRect(held).bottom(), where.bottom())
                << "step " << step << " rows " << bloc->state().messages().size();
        }
    }
    ASSERT_TRUE(bloc->state().hasFirstMessage());
    ASSERT_EQ(bar->value(), bar->minimum());
    const auto &messages = bloc->state().messages();
    ASSERT_EQ(messages.size(), 701); // every message once, and the start marker
    EXPECT_EQ(messages.first().kind(), MessageKind::first);
    EXPECT_EQ(messages[1].id(), ids.first());
    QSet<QString> seen;
    for (const Message &m : messages) {
        EXPECT_FALSE(seen.contains(m.id())) << m.id().toStdString();
        seen.insert(m.id());
    }
    // Rows follow each other without gaps or overlaps, from the very top.
    EXPECT_EQ(view->rowRect(messages.first().id()).top(), 0);
    EXPECT_FALSE(view->skeleton()->isVisible());
    for (int i = 1; i < messages.size(); ++i) {
        ASSERT_EQ(view->rowRect(messages[i].id()).top(), view->rowRect(messages[i - 1].id()).bottom() + 1) << i;
    }
    // The heights kept by id stay bounded, and the row widgets too.
    EXPECT_LE(view->cachedHeightCount(), 2 * RowHeightCache().capacity());
    EXPECT_LT(view->cachedHeightCount(), 700);
    EXPECT_LT(view->rowWidgetCount(), 40);
    // Back at the bottom, the rows measured on the way keep their exact places.
    view->scrollToBottom(0);
    EXPECT_EQ(view->distanceToBottom(), 0);
    EXPECT_EQ(view->rowRect(messages.last().id()).bottom() + 1, view->viewport()->height());
}

namespace {

// Counts the shows of rows that were shown before: a row made while scrolling is shown once.
class RowReshows final : public QObject {
public:
    explicit RowReshows(QWidget *viewport)
        : m_viewport(viewport)
    {
        qApp->installEventFilter(this);
    }
    ~RowReshows() override { qApp->removeEventFilter(this); }
    [[nodiscard]] int count() const { return m_reshows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->parent() == m_viewport && qobject_cast<MessageRow *>(watched)) {
            if (m_shown.contains(watched)) {
                ++m_reshows;
            }
            m_shown.insert(watched);
        }
        return false;
    }

private:
    QWidget *m_viewport;
    QSet<QObject *> m_shown;
    int m_reshows = 0;
};

} // namespace

// Wheeling from the newest message to the first and back shows no row again (under a pointer,
// each show costs a round trip to the X server): spare rows stay shown, out of sight, and
// assistive tools find only the rows the list places, never a spare one holding an old text.
TEST_F(MessagesScrollViewTest, ScrollingToTheStartAndBackShowsNoRowAgainAndSpareRowsAreHiddenFromAssistiveTools)
{
    ui::accessibility::install();
    seed(200);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    QWidget *viewport = view->viewport();
    QScrollBar *bar = view->verticalScrollBar();
    const RowReshows reshows(viewport);
    const auto rowsAsToolsSeeThem = [&](const char *where) {
        int spare = 0;
        for (auto *row : viewport->findChildren<MessageRow *>(Qt::FindDirectChildrenOnly)) {
            const bool placed = row->message() && view->rowWidget(row->message()->id()) == row;
            QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(row);
            EXPECT_TRUE(seen != nullptr && seen->state().invisible == !(placed && row->isVisible())) << where;
            if (!placed) {
                ++spare;
                // A row of no height (the start marker of a channel without its welcome) stays hidden.
                EXPECT_EQ(row->isVisible(), row->height() > 0) << where << ": a spare row stays shown";
                EXPECT_FALSE(row->geometry().intersects(viewport->rect())) << where;
            }
        }
        return spare;
    };
    const QDeadlineTimer deadline(test_support::stretchedDeadline(60s));
    int spareSeen = 0;
    while (!deadline.hasExpired() && !(bloc->state().hasFirstMessage() && bar->value() == bar->minimum())) {
        bar->setValue(bar->value() - viewport->height() / 3);
        ASSERT_TRUE(test_support::flushPosted());
    }
    ASSERT_TRUE(bloc->state().hasFirstMessage());
    spareSeen += rowsAsToolsSeeThem("at the start");
    while (!deadline.hasExpired() && view->distanceToBottom() > 0) {
        bar->setValue(bar->value() + viewport->height() / 3);
        ASSERT_TRUE(test_support::flushPosted());
    }
    ASSERT_EQ(view->distanceToBottom(), 0);
    spareSeen += rowsAsToolsSeeThem("back at the end");
    EXPECT_GT(spareSeen, 0) << "the scroll left spare rows to look at";
    EXPECT_EQ(reshows.count(), 0);
    EXPECT_LT(view->rowWidgetCount(), 40);
}

// Back at its end after a scroll to the start, the list rests there a while and the holder lets
// the older messages go: the window is the first page again, the screen does not move, and a
// scroll up reads the older page back from the engine.
TEST_F(MessagesScrollViewTest, RestingAtTheEndAfterAScrollToTheStartGivesTheOlderMessagesBack)
{
    timing::ScopedTimeScale fast(0.05);
    const QStringList ids = seed(200);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    const QStringList firstPage = ids.mid(184);
    QScrollBar *bar = view->verticalScrollBar();
    const QDeadlineTimer deadline(test_support::stretchedDeadline(60s));
    while (!deadline.hasExpired() && !(bloc->state().hasFirstMessage() && bar->value() == bar->minimum())) {
        bar->setValue(bar->value() - view->viewport()->height() / 2);
        ASSERT_TRUE(test_support::flushPosted());
    }
    ASSERT_EQ(bloc->state().messages().size(), 201);
    view->scrollToBottom(0);
    ASSERT_TRUE(settled());
    const auto screen = [&] {
        QList<std::pair<QString, QRect>> shown;
        for (const Message &m : bloc->state().messages()) {
            const QRect rect = view->rowRect(m.id());
            if (rect.intersects(view->viewport()->rect())) {
                shown.append({m.id(), rect});
            }
        }
        return shown;
    };
    const auto before = screen();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() < 201; }));
    ASSERT_TRUE(settled());
    QStringList window;
    for (const Message &m : bloc->state().messages()) {
        window.append(m.id());
    }
    EXPECT_EQ(window, firstPage);
    EXPECT_EQ(bloc->state().anchorMessageStartId, firstPage.first());
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(view->distanceToBottom(), 0);

    // The engine gives them back as the list is scrolled up.
    for (int i = 0; i < 200 && bloc->state().messages().size() <= 16; ++i) {
        bar->setValue(bar->value() - view->viewport()->height() / 2);
        ASSERT_TRUE(test_support::flushPosted());
    }
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages().size() == 66; }));
    EXPECT_EQ(bloc->state().messages().first().id(), ids[134]);
}

TEST_F(MessagesScrollViewTest, TheListFollowsFocusRequestsAndTheClosingVoiceDetail)
{
    timing::ScopedTimeScale fast(0.05);
    AppFocusCubit focus;
    auto log = std::make_shared<test_fakes::HolderLog>();
    test_fakes::FakeMixer mixer(nullptr, QStringLiteral("MixerBloc"), log);
    mixer.current.showVoiceChannelDetailSetting = true;
    seed(6);
    list = std::make_unique<MessageList>(*bloc);
    list->follow(&focus, &mixer);
    list->resize(480, 900);
    list->show();
    ASSERT_TRUE(waitFor([&] { return list->size() == QSize(480, 900); }));
    QApplication::setActiveWindow(list.get());
    bloc->add(ChattingCreate{QStringLiteral("ch-a"), QStringLiteral("area-1")});
    ASSERT_TRUE(waitFor([&] { return list->stack() != nullptr; }));
    ASSERT_TRUE(settled());
    MessagesScrollView *view = list->stack()->view();

    // A press on the list, on a row or beside the rows, asks the focus holder; the holder's
    // request gives the list the focus.
    const QRect row = view->rowRect(bloc->state().messages().last().id());
    QWidget *rowWidget = view->viewport()->childAt(row.center());
    ASSERT_NE(rowWidget, nullptr);
    while (rowWidget->parentWidget() != view->viewport()) {
        rowWidget = rowWidget->parentWidget();
    }
    for (const auto &[target, at] : std::vector<std::pair<QWidget *, QPoint>>{
             {rowWidget, rowWidget->rect().center()}, {view->viewport(), QPoint(10, view->viewport()->height() - 5)}}) {
        const qint64 before = focus.state().requestMessageListSelectionAreaFocusTime;
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        EXPECT_GT(focus.state().requestMessageListSelectionAreaFocusTime, before) << target->metaObject()->className();
    }
    list->clearFocus();
    focus.requestMessageListSelectionAreaFocus();
    EXPECT_TRUE(list->hasFocus());

    // A short page stands top-down; the list shrinking keeps it so, until the voice detail
    // closes (the change that makes room for it), when it decides again. The first page may
    // already stand top-down while the decision the window's showing left is still to come:
    // wait for that decision, or it lands after the shrink and reads the short height.
    ASSERT_TRUE(waitFor([&] { return !view->settlePending(); }));
    ASSERT_FALSE(view->bottomUp());
    ASSERT_TRUE(resizeTo(QSize(480, 150)));
    ASSERT_FALSE(view->bottomUp());
    mixer.set(MixerView{QStringLiteral("v1"), QStringLiteral("area-1"), true}); // opening: nothing
    ASSERT_TRUE(settled());
    EXPECT_FALSE(view->bottomUp());
    mixer.set(MixerView{QStringLiteral("v1"), QStringLiteral("area-1"), false});
    EXPECT_FALSE(view->bottomUp()); // only once the panel settled
    EXPECT_TRUE(waitFor([&] { return view->bottomUp(); }));
}

TEST_F(MessagesScrollViewTest, APinnedJumpBringsItsMessageInOrLoadsAPageAroundItOnlyForItsConversation)
{
    const QStringList ids = seed(300);
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    const QString old = ids[20];
    ASSERT_FALSE(bloc->state().getMessageById(old));
    list->scrollToTargetMessage(QStringLiteral("another"), old);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(bloc->state().getMessageById(old));
    // Not loaded: a page from it onward replaces the window, and the list shows it.
    list->scrollToTargetMessage(QStringLiteral("ch-a"), old);
    ASSERT_TRUE(waitFor([&] { return list->stack() && bloc->state().getMessageById(old); }));
    EXPECT_TRUE(waitFor([&] {
        return list->stack() && list->stack()->view()->rowRect(old).intersects(list->stack()->view()->viewport()->rect());
    }));
    ASSERT_TRUE(settled());
    view = list->stack()->view();
    // Loaded: brought into view without another page.
    const QString anchor = bloc->state().anchorMessageStartId;
    const QString later = bloc->state().messages().last().id();
    list->scrollToTargetMessage(QStringLiteral("ch-a"), later);
    EXPECT_TRUE(waitFor([&] { return view->rowRect(later).intersects(view->viewport()->rect()); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(bloc->state().anchorMessageStartId, anchor);
}

TEST(RowHeightCache, KeepsTheRecentAndStaysBounded)
{
    RowHeightCache cache(100);
    for (int i = 0; i < 1000; ++i) {
        cache.insert(QString::number(i), {0, 480, i, {}});
        if (i % 10 == 0) {
            ASSERT_TRUE(cache.find(QStringLiteral("0"))); // used all along: never goes
        }
    }
    EXPECT_LE(cache.size(), 200);
    EXPECT_EQ(cache.find(QStringLiteral("999"))->height, 999);
    EXPECT_EQ(cache.find(QStringLiteral("0"))->height, 0);
    EXPECT_FALSE(cache.find(QStringLiteral("500")));
}

} // namespace
} // namespace zeph

namespace zeph {
namespace {

UserPtr scrollPerson(const QString &uid, const QString &name)
{
    auto user = std::make_shared<User>();
    user->uid = uid;
    user->name = name;
    user->type = UserTypes::person;
    return user;
}

// The cache keeps the older of two copies stamped in one millisecond.
void putLater(const UserPtr &user)
{
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    while (QDateTime::currentMSecsSinceEpoch() == stamp) {
    }
    UserDataProvider::instance().putUser(user);
}

} // namespace

// A record arriving in the user cache is a change of the timeline's state: the list binds again
// only the rows that show that person (as sender or as a mentioned member), measures and
// repaints only them; every other row on screen is neither bound, laid out nor painted again.
TEST_F(MessagesScrollViewTest, ARecordArrivingRebindsMeasuresAndRepaintsOnlyTheRowsShowingThatPerson)
{
    for (const auto &[uid, name] : {std::pair{"u2", "二号"}, {"u3", "三号"}, {"u4", "四号"}}) {
        UserDataProvider::instance().putUser(scrollPerson(QString::fromLatin1(uid), QString::fromUtf8(name)));
    }
    seed(3, "u2");
    const QString fromU3 = seed(1, "u3").first();
    Json mention = im_test::textSlots("ch-a", "u2", "看看 (met)u4(met) 这里");
    mention[13] = clock += 1000;
    const QString mentioning =
        QString::fromStdString(control({{"op", "seed"}, {"messages", Json::array({mention})}})[0].get<std::string>());
    seed(2, "u2");
    MessagesScrollView *view = open();
    ASSERT_NE(view, nullptr);
    QHash<QString, MessageRow *> rows;
    ASSERT_TRUE(waitFor([&] {
        rows.clear();
        for (auto *row : view->viewport()->findChildren<MessageRow *>()) {
            if (row->isVisible() && row->message() && !row->geometryNow().empty) {
                rows.insert(row->message()->id(), row);
            }
        }
        return rows.size() == 7 && rows.value(fromU3)->item().sender();
    }));
    // Every row on screen has painted what it shows before the records change.
    ASSERT_TRUE(waitFor([&] {
        return std::all_of(rows.cbegin(), rows.cend(), [](MessageRow *row) { return row->counts().paints > 0; });
    }));
    ASSERT_TRUE(test_support::flushPosted());
    MessageRow *measuring = nullptr;
    for (auto *row : view->findChildren<MessageRow *>(Qt::FindDirectChildrenOnly)) {
        measuring = row;
    }
    ASSERT_NE(measuring, nullptr) << "the list's hidden measuring row";
    auto counts = [&] {
        QHash<QString, MessageRow::Counts> out;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            out.insert(it.key(), it.value()->counts());
        }
        return out;
    };
    auto shown = [](MessageRow *row, const QString &uid) {
        const UserPtr user = row->item().record(uid);
        return user ? user->name : QString();
    };

    struct Case {
        const char *what;
        QString uid;
        QString name;
        QString row; ///< the one row that shows the person
    };
    const Case cases[] = {
        {"a sender renamed", QStringLiteral("u3"), QStringLiteral("三号改名"), fromU3},
        // The second case also ends the first: its arrival passes through the same stream and
        // holder after anything the first could still have caused.
        {"a mentioned member renamed", QStringLiteral("u4"), QStringLiteral("四号的新名字要长一些"), mentioning},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = counts();
        const int measuresBefore = measuring->counts().measures;
        putLater(scrollPerson(c.uid, c.name));
        ASSERT_TRUE(waitFor([&] { return shown(rows.value(c.row), c.uid) == c.name; }));
        // Rows asked for a paint are painted together: once the changed row has painted, any
        // other row asked as well has painted in the same pass.
        ASSERT_TRUE(waitFor([&] { return rows.value(c.row)->counts().paints > before.value(c.row).paints; }));
        ASSERT_TRUE(test_support::flushPosted());
        const auto after = counts();
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const bool showsThem = it.key() == c.row;
            EXPECT_EQ(it.value().binds - before.value(it.key()).binds, showsThem ? 1 : 0) << it.key().toStdString();
            EXPECT_EQ(it.value().measures, before.value(it.key()).measures) << "rows on screen are never measured";
            if (showsThem) {
                EXPECT_GE(it.value().layouts - before.value(it.key()).layouts, 1);
            } else {
                EXPECT_EQ(it.value().layouts, before.value(it.key()).layouts) << it.key().toStdString();
                EXPECT_EQ(it.value().paints, before.value(it.key()).paints) << "repainted: " << it.key().toStdString();
            }
        }
        EXPECT_EQ(measuring->counts().measures - measuresBefore, 1) << "the one row is measured again, nothing else";
    }
    // A record that would draw the same (the cache announces refused updates too) changes nothing.
    const auto before = counts();
    putLater(scrollPerson(QStringLiteral("u3"), QStringLiteral("三号改名")));
    putLater(scrollPerson(QStringLiteral("u4"), QStringLiteral("四号")));
    ASSERT_TRUE(waitFor([&] { return shown(rows.value(mentioning), QStringLiteral("u4")) == QStringLiteral("四号"); }));
    ASSERT_TRUE(waitFor([&] { return rows.value(mentioning)->counts().paints > before.value(mentioning).paints; }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(counts().value(fromU3).binds, before.value(fromU3).binds);
    EXPECT_EQ(counts().value(fromU3).paints, before.value(fromU3).paints);
}

} // namespace zeph
