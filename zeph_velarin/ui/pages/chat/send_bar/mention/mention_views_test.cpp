#include "data/data/session_context.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/mention/mention_listener.h"
#include "ui/pages/chat/send_bar/mention/send_mention_list.h"
#include "ui/pages/chat/send_bar/mention/send_mention_list_item.h"
#include "ui/pages/chat/send_bar/mention/show_mention_overlay.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"

#include "data/data/provider_test_support.h"
#include "uikit/overlay/overlay_host.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::processEventsFor;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, k, modifiers);
    QApplication::sendEvent(target, &press);
}

class MentionViewsTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        installApplicationViewSources(SessionContext::application());
        m_bloc = new MentionBloc(SessionContext::application().areas(), &m_window);
        m_bloc->add(MentionUpdatedAreaInfo{QStringLiteral("20001"), QStringLiteral("c1")});
        m_window.resize(800, 600);
        m_sendBar = new SendBarTextField({QStringLiteral("发送到 大厅"), &m_controller, &m_focus, [] { return true; },
                                          [] { return QStringLiteral("/area/detail"); }, {}},
                                         &m_window);
        m_sendBar->setGeometry(100, 500, 600, 60);
        m_listener = new MentionListener({.field = m_sendBar->field(), .mention = m_bloc, .focus = &m_focus,
                                          .canMentionAll = [this] { return m_canMentionAll; },
                                          .textMode = [this] { return m_textMode; },
                                          .areaTextMode = [this] { return m_textMode && m_inArea; },
                                          .identity = &SessionContext::application().identity()});
        m_window.show();
        m_window.activateWindow();
        m_sendBar->field()->setFocus();
        ASSERT_TRUE(waitFor([&] { return m_sendBar->field()->hasFocus(); }));
    }
    void TearDown() override
    {
        ShowMentionOverlay::closeMentionList();
        delete m_sendBar;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProviderTest::TearDown();
    }
    void type(const QString &text) { QTest::keyClicks(m_sendBar->field(), text); }
    [[nodiscard]] SendMentionList *list() const { return ShowMentionOverlay::list(); }
    [[nodiscard]] bool listShown() const
    {
        return list() != nullptr && list()->isVisible() && !list()->dealMentionList().isEmpty();
    }

    QWidget m_window;
    RichEditingController m_controller;
    AppFocusCubit m_focus;
    MentionBloc *m_bloc = nullptr;
    SendBarTextField *m_sendBar = nullptr;
    MentionListener *m_listener = nullptr;
    bool m_canMentionAll = true;
    bool m_textMode = true;
    bool m_inArea = true;
};

TEST_F(MentionViewsTest, AtAloneShowsTheEveryoneRowFirstAndEnterInsertsItsMarker)
{
    type("hi @");
    ASSERT_TRUE(waitFor([&] { return listShown(); }));
    EXPECT_TRUE(list()->showMentionAll());
    EXPECT_EQ(list()->dealMentionList().first().uid, "All");
    EXPECT_EQ(list()->dealMentionList().size(), 21) << "everyone and twenty members";
    EXPECT_NE(list()->findChild<MentionAllItem *>(), nullptr);
    EXPECT_LE(list()->height(), SendMentionList::kMaxHeight);

    // Above the field, right-aligned, 10 px up.
    ui::OverlayHost *host = ui::OverlayHost::of(m_sendBar);
    const QRect entry = ShowMentionOverlay::entry()->geometry();
    const QPoint fieldTopRight = host->mapFromView(m_sendBar->field(), QPoint(m_sendBar->field()->width(), 0));
    EXPECT_EQ(entry.bottomRight() + QPoint(1, 1), fieldTopRight + QPoint(0, -10));

    key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return m_controller.text() == "hi  (met)All(met) "; })) << m_controller.text().toStdString();
    EXPECT_EQ(m_controller.selection(), TextSelection::collapsed(m_controller.text().size()));
    ASSERT_TRUE(waitFor([&] { return !m_bloc->state().mentionVisible; }));
    EXPECT_EQ(ShowMentionOverlay::entry(), nullptr);
}

TEST_F(MentionViewsTest, LettersNarrowTheListAndTheChosenMemberReplacesTheKeyword)
{
    m_controller.setValue({QStringLiteral("x @ab tail"), TextSelection::collapsed(5), {}});
    ASSERT_TRUE(waitFor([&] { return listShown() && list()->dealMentionList().size() == 2; }));
    EXPECT_FALSE(list()->showMentionAll()) << "only for \"@\" alone";
    EXPECT_EQ(list()->headerText(), "符合 @ab 的成员");
    auto rows = list()->findChildren<SendMentionListItem *>();
    ASSERT_EQ(rows.size(), 2);
    ASSERT_TRUE(waitFor([&] { return rows[0]->shownName() == "Abby"; }));
    key(Qt::Key_Down);
    EXPECT_EQ(list()->selectedIndex(), 1);
    ASSERT_TRUE(waitFor([&] { return rows[1]->shownName() == "Abel"; }));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return m_controller.text() == "x  (met)10103(met)  tail"; })) << m_controller.text().toStdString();
    EXPECT_EQ(m_controller.selection(), TextSelection::collapsed(19));
}

TEST_F(MentionViewsTest, AMembersNameIsLevelWithItsAvatar)
{
    m_controller.setValue({QStringLiteral("x @ab tail"), TextSelection::collapsed(5), {}});
    ASSERT_TRUE(waitFor([&] { return listShown() && list()->dealMentionList().size() == 2; }));
    SendMentionListItem *row = list()->findChildren<SendMentionListItem *>().first();
    ASSERT_TRUE(waitFor([&] { return row->shownName() == "Abby"; }));
    const QImage image = row->grab().toImage();
    const QRgb background = image.pixel(8, image.height() / 2); // inside the row's highlight, if any
    // The first and last pixel rows holding anything but the background, between two columns.
    const auto inkRows = [&](int fromX, int toX) {
        int first = -1;
        int last = -1;
        for (int y = 2; y < image.height() - 2; ++y) { // within the highlight's rounded box
            for (int x = fromX; x < toX; ++x) {
                if (image.pixel(x, y) != background) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        }
        return std::pair(first, last);
    };
    const auto [avatarTop, avatarBottom] = inkRows(10, 38);
    const auto [nameTop, nameBottom] = inkRows(44, image.width() - 8);
    ASSERT_GE(avatarTop, 0);
    ASSERT_GE(nameTop, 0);
    EXPECT_NEAR((nameTop + nameBottom) / 2.0, (avatarTop + avatarBottom) / 2.0, 1.5)
        << "name " << nameTop << "-" << nameBottom << ", avatar " << avatarTop << "-" << avatarBottom;
}

TEST_F(MentionViewsTest, SelectionWrapsAroundAndScrollsToTheEnds)
{
    type("@");
    ASSERT_TRUE(waitFor([&] { return listShown(); }));
    SendMentionList *shown = list();
    const int rows = shown->dealMentionList().size();
    key(Qt::Key_Up);
    EXPECT_EQ(shown->selectedIndex(), rows - 1) << "Up on the first row selects the last";
    EXPECT_GT(shown->scrollOffset(), 0);
    key(Qt::Key_Down);
    EXPECT_EQ(shown->selectedIndex(), 0) << "Down on the last row returns to the top";
    EXPECT_EQ(shown->scrollOffset(), 0);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(shown->selectedIndex(), 2);
    EXPECT_EQ(m_controller.text(), "@") << "the arrows and Enter do not reach the field while the list shows";
}

TEST_F(MentionViewsTest, AHoverKeepsTheListAndItsSelectionAndANewKeywordBuildsItAgain)
{
    type("@");
    ASSERT_TRUE(waitFor([&] { return listShown(); }));
    const QPointer<SendMentionList> shown = list();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    m_bloc->add(MentionUpdatedInside{true});
    m_bloc->add(MentionUpdatedInside{false});
    ASSERT_FALSE(m_bloc->state().inside);
    EXPECT_EQ(list(), shown.data()) << "the pointer going in and out changes nothing shown";
    EXPECT_EQ(list()->selectedIndex(), 2);

    type("a");
    ASSERT_TRUE(waitFor([&] { return list() != nullptr && list()->headerText() == "符合 @a 的成员"; }));
    EXPECT_NE(list(), shown.data());
    EXPECT_EQ(list()->selectedIndex(), 0);
}

TEST_F(MentionViewsTest, TheKeyRulesOfAreaTextMode)
{
    m_controller.setValue({QStringLiteral("abc"), TextSelection::collapsed(1), {}});
    key(Qt::Key_Delete);
    EXPECT_EQ(m_controller.text(), "abc") << "Delete is inert in an area channel";

    // With the list shown, the keypad's Enter still reaches the field.
    int enters = 0;
    QObject::connect(m_sendBar->field(), &RichTextFieldBasic::enterPressed, [&] { ++enters; });
    m_controller.setValue({QStringLiteral("@"), TextSelection::collapsed(1), {}});
    ASSERT_TRUE(waitFor([&] { return listShown(); }));
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(enters, 1);

    // Escape closes the list but keeps it marked shown: Up, Down and Enter stay with the list's rule.
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return ShowMentionOverlay::entry() == nullptr; }));
    EXPECT_TRUE(m_bloc->state().mentionVisible);
}

TEST_F(MentionViewsTest, ASecondaryPressOutsideTheListTakesTheFocusAndHidesIt)
{
    type("@");
    ASSERT_TRUE(waitFor([&] { return listShown(); }));
    QTest::mousePress(&m_window, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_FALSE(m_sendBar->field()->hasFocus());
    ASSERT_TRUE(waitFor([&] { return !m_bloc->state().mentionVisible && ShowMentionOverlay::entry() == nullptr; }));
}

TEST_F(MentionViewsTest, ADirectChatOpensNothingAndDeleteWorks)
{
    m_inArea = false;
    type("@");
    // An area's search would leave after the typing pause: waiting that pause out is the point.
    processEventsFor(250ms);
    EXPECT_TRUE(requestsTo("/searchAreaMember").isEmpty());
    EXPECT_EQ(ShowMentionOverlay::entry(), nullptr);
    m_controller.setValue({QStringLiteral("abc"), TextSelection::collapsed(1), {}});
    key(Qt::Key_Delete);
    EXPECT_EQ(m_controller.text(), "ac");
}

TEST_F(MentionViewsTest, AReplyPrefixesTheMarkerAndKeepsTheCaretAfterItsCharacter)
{
    m_controller.setValue({QStringLiteral("hello"), TextSelection::collapsed(2), {}});
    m_bloc->add(MentionAddMentionReply{QStringLiteral("10002")});
    const QString marker = MentionListener::markerFor("10002");
    EXPECT_EQ(m_controller.text(), marker + "hello");
    EXPECT_EQ(m_controller.selection(), TextSelection::collapsed(marker.size() + 2));
    m_bloc->add(MentionAddMentionReply{QStringLiteral("10002")});
    EXPECT_EQ(m_controller.text(), marker + "hello") << "already mentioned";

    // An id of another length than the signed-in user's is not inserted; everyone is.
    m_bloc->add(MentionAddMention{QStringLiteral("123"), false, false});
    EXPECT_EQ(m_controller.text(), marker + "hello");
}

TEST_F(MentionViewsTest, TheRichEditorsListOpensBelowTheCaretWithRoomAndAboveWithout)
{
    auto *rich = new QWidget(&m_window);
    rich->setGeometry(50, 50, 600, 400);
    rich->show();
    m_bloc->add(MentionTextToKeyWords{1, 1, QStringLiteral("@"), true});
    ASSERT_TRUE(waitFor([&] { return !m_bloc->state().searchResultList.isEmpty(); }));
    ui::OverlayHost *host = ui::OverlayHost::of(rich);
    const QPoint origin = host->mapFromView(rich, QPoint(0, 0));
    struct Case {
        int caretY;
        bool below;
    };
    for (const Case c : {Case{100, true}, Case{157, true}, Case{158, false}, Case{300, false}}) {
        ShowMentionOverlay::showMentionList({rich, m_bloc, [] { return false; }, nullptr}, true, QPoint(0, c.caretY));
        const QRect entry = ShowMentionOverlay::entry()->geometry();
        if (c.below) {
            EXPECT_EQ(entry.topLeft(), origin + QPoint(0, c.caretY + 25)) << c.caretY;
        } else {
            EXPECT_EQ(entry.bottom() + 1, origin.y() + c.caretY - 10) << c.caretY;
        }
    }
}

TEST(SendMentionListRows, TheEveryoneRowNeedsTheRightAndAnAtAlone)
{
    struct Case {
        bool canMentionAll;
        const char *keyWords;
        bool everyone;
        const char *header;
    };
    const Case cases[] = {
        {true, "@", true, "域成员"},
        {false, "@", false, "域成员"},
        {true, "@a", false, "符合 @a 的成员"},
        {false, "@ab", false, "符合 @ab 的成员"},
    };
    for (const Case &c : cases) {
        SendMentionList list({.members = {MentionMember{"10002"}, MentionMember{"10003"}}, .canMentionAll = c.canMentionAll,
                              .keyWords = QString::fromUtf8(c.keyWords)});
        EXPECT_EQ(list.showMentionAll(), c.everyone) << c.keyWords << c.canMentionAll;
        EXPECT_EQ(list.dealMentionList().size(), c.everyone ? 3 : 2) << c.keyWords;
        EXPECT_EQ(list.headerText(), QString::fromUtf8(c.header)) << c.keyWords;
    }
}

} // namespace
