// The pinned bar and the pinned list panel over a real pinned-message holder on the stand-in
// engine.
#include "ui/pages/chat/top_messages/top_message_bar_wrapper.h"
#include "ui/pages/chat/top_messages/top_message_item_badge_button.h"
#include "ui/pages/chat/top_messages/top_message_jumps.h"
#include "ui/pages/chat/top_messages/top_message_list_button.h"
#include "ui/pages/chat/top_messages/top_message_list_container.h"
#include "ui/pages/chat/top_messages/top_message_list_presenter.h"
#include "ui/pages/chat/top_messages/top_message_list_view.h"
#include "ui/pages/chat/top_messages/top_message_text.h"

#include "app_theme/theme_data.h"
#include "bloc/cubit.h"
#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_test_fixture.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/overlay/overlay_host.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/messages/blocks/image/message_image_block.h"
#include "ui/pages/chat/messages/blocks/image/message_image_container.h"
#include "ui/pages/chat/messages/image_viewer/image_previewer.h"
#include "ui/pages/chat/pages/area_messages_page.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

using im_test::control;
using im_test::Json;
using test_support::waitFor;
using namespace std::chrono_literals;

const QString kArea = QStringLiteral("area-1");

/// An area state the test sets by hand.
class AreaStateSource final : public bloc::Cubit<AreaState> {
public:
    AreaStateSource()
        : Cubit(AreaState::initial(QStringLiteral("area-1"), 1))
    {
    }
    void setCanPin(bool can)
    {
        AreaState next = state();
        next.privilegeKeys = can ? QStringList{QStringLiteral("TOP_MESSAGE")} : QStringList{QStringLiteral("OTHER")};
        emitState(std::move(next));
    }
};

/// Records presses, standing beneath the panel's mask.
class PressTarget final : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

class TopMessageViews : public im_test::ImFixture {
protected:
    void SetUp() override
    {
        ImFixture::SetUp();
        restartEngine();
        ASSERT_TRUE(signIn(QStringLiteral("u1")));
        MessageHoverNotifier::resetForTest();
        bloc = std::make_unique<TopMessageBloc>(SessionContext::application().repository());
        bloc->add(TopMessagesInitial{});
        window = std::make_unique<QWidget>();
        window->resize(900, 600);
    }
    void TearDown() override
    {
        window.reset();
        bloc.reset();
        MessageHoverNotifier::resetForTest();
        ImFixture::TearDown();
    }

    static QStringList seed(const std::string &channel, int count, int pinned)
    {
        return im_test::seedPinnedTexts(kArea.toStdString(), channel, count, pinned, "pin ");
    }

    void open(const QString &channel, qsizetype pins, bool barShown = true)
    {
        bloc->add(TopMessageSessionChanged{channel, kArea});
        ASSERT_TRUE(waitFor([&] {
            return bloc->state().sessionId == channel && bloc->state().messages.size() == pins
                && (pins == 0 || bloc->state().showBar == barShown);
        }));
    }

    TopMessageBarWrapper *showBar()
    {
        auto *wrapper = new TopMessageBarWrapper(*bloc, window.get(), SessionContext::application().users().names());
        wrapper->setGeometry(14, 0, 700, 28);
        window->show();
        return wrapper;
    }

    // The header's button at a known place of the window.
    TopMessageListButton *showButton()
    {
        auto *button = new TopMessageListButton(*bloc, window.get());
        button->setGeometry(800, 40, 24, 24);
        window->show();
        return button;
    }

    static void clickBar(TopMessageBarWrapper *wrapper)
    {
        QTest::mouseClick(wrapper->bar()->container(), Qt::LeftButton, {}, QPoint(100, 10));
    }

    static QString prefix(TopMessageBarWrapper *wrapper) { return wrapper->bar()->container()->prefix()->prefix()->text(); }

    [[nodiscard]] TopMessageListContainer *openPanel() const
    {
        for (QWidget *entry : ui::OverlayHost::of(window.get())->entries()) {
            if (auto *panel = qobject_cast<TopMessageListContainer *>(entry)) {
                return panel;
            }
        }
        return nullptr;
    }

    std::unique_ptr<TopMessageBloc> bloc;
    std::unique_ptr<QWidget> window;
};

TEST_F(TopMessageViews, FivePinsWalkBackOnClicksAndOnePinStays)
{
    seed("ch-a", 6, 5);
    open(QStringLiteral("ch-a"), 5);
    auto *wrapper = showBar();
    ASSERT_TRUE(wrapper->bar());
    EXPECT_EQ(prefix(wrapper), "【置顶5/5】");
    EXPECT_EQ(wrapper->bar()->textView()->text(), "：pin 4") << "the sender is unknown here";
    for (const char *expected : {"【置顶4/5】", "【置顶3/5】", "【置顶2/5】", "【置顶1/5】", "【置顶5/5】"}) {
        clickBar(wrapper);
        EXPECT_EQ(prefix(wrapper), QString::fromUtf8(expected));
    }
    // Without the header's button on screen a click opens nothing.
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_FALSE(bloc->state().showList);

    seed("ch-b", 2, 1);
    open(QStringLiteral("ch-b"), 1);
    ASSERT_TRUE(wrapper->bar());
    EXPECT_EQ(prefix(wrapper), "【置顶1/1】");
    clickBar(wrapper);
    EXPECT_EQ(prefix(wrapper), "【置顶1/1】");
}

TEST_F(TopMessageViews, HideButtonOnlyUnderThePointerAndAHiddenBarStaysHidden)
{
    seed("ch-a", 3, 2);
    open(QStringLiteral("ch-a"), 2);
    auto *wrapper = showBar();
    auto *container = wrapper->bar()->container();
    EXPECT_EQ(container->hideButton(), nullptr);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(container, &enter);
    ASSERT_NE(container->hideButton(), nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(container, &leave);
    EXPECT_EQ(container->hideButton(), nullptr);

    QApplication::sendEvent(container, &enter);
    const qint64 before = bloc->state().scrollingTimestamp;
    QTest::mouseClick(container->hideButton()->icon(), Qt::LeftButton);
    EXPECT_FALSE(bloc->state().showBar);
    EXPECT_EQ(bloc->state().scrollingTimestamp, before) << "hiding is not a click on the bar";
    EXPECT_EQ(wrapper->bar(), nullptr);
    EXPECT_EQ(wrapper->height(), 0);

    seed("ch-b", 1, 1);
    open(QStringLiteral("ch-b"), 1);
    EXPECT_NE(wrapper->bar(), nullptr);
    open(QStringLiteral("ch-a"), 2, false);
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(wrapper->bar(), nullptr) << "the channel keeps its bar hidden";
}

TEST_F(TopMessageViews, ARecordChangeKeepsTheBarTextWhileThePrefixFollowsTheCount)
{
    const QStringList ids = seed("ch-a", 4, 3);
    open(QStringLiteral("ch-a"), 3);
    auto *wrapper = showBar();
    const int rebuilds = wrapper->rebuilds();
    const QString text = wrapper->bar()->textView()->text();
    auto recalling = ImRepository::instance().recallMessage(bloc->state().messages[2]);
    Q_UNUSED(recalling);
    ASSERT_TRUE(waitFor([&] { return ExtensionMessageStatus::isRecall(bloc->state().messages[2]); }));
    EXPECT_EQ(wrapper->bar()->textView()->text(), text);
    bloc->add(TopMessageToggleMessage{ids[0], false});
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages.size() == 2; }));
    EXPECT_EQ(prefix(wrapper), "【置顶2/2】");
    EXPECT_EQ(wrapper->bar()->textView()->text(), text);
    EXPECT_EQ(wrapper->rebuilds(), rebuilds);
    // A bar built for a recalled record says so.
    TopMessageText recalled(bloc->state().messages[1]);
    EXPECT_EQ(recalled.text(), "此消息已撤回");
}

TEST_F(TopMessageViews, NoPinsOrTheFlagOffTakeNoRoom)
{
    seed("ch-a", 2, 0);
    open(QStringLiteral("ch-a"), 0);
    auto *wrapper = showBar();
    EXPECT_EQ(wrapper->bar(), nullptr);
    EXPECT_EQ(wrapper->height(), 0);
    EXPECT_FALSE(wrapper->isVisible());
    EXPECT_EQ(wrapper->sizeHint().height() > 0 && wrapper->isVisible(), false);
}

TEST_F(TopMessageViews, FromTheBarThePanelOpensUnderTheButtonAtThePinLitFor1300ms)
{
    const QStringList ids = seed("ch-a", 12, 10);
    open(QStringLiteral("ch-a"), 10);
    auto *button = showButton();
    auto *wrapper = showBar();
    // The light lasts 13 ms at the tests' time scale, shorter than a poll under load: every lit
    // row is recorded as it changes.
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::topMessageList);
    QStringList lit;
    QObject::connect(&scope, &MessageHoverNotifier::changed, window.get(), [&] {
        if (!scope.value().selecting.isEmpty()) {
            lit.append(scope.value().selecting);
        }
    });
    clickBar(wrapper);
    auto *panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(bloc->state().showList);
    const QRect buttonRect(button->mapTo(window.get(), QPoint()), button->size());
    EXPECT_EQ(panel->geometry().top(), buttonRect.bottom() + 1);
    EXPECT_EQ(panel->geometry().right(), buttonRect.right() - TopMessageListPresenter::kRightGap);
    EXPECT_EQ(panel->size(), QSize(350, 313));
    EXPECT_EQ(panel->view()->title(), "置顶消息(10)");

    // The clicked pin was the last; the newest row stands first.
    auto *scroll = panel->view()->scrollView();
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->items().size(), 10);
    EXPECT_EQ(scroll->items().first()->message().id(), ids[9]);
    ASSERT_TRUE(waitFor([&] { return lit.contains(ids[9]); }));
    ASSERT_TRUE(waitFor([&] { return scope.value().selecting.isEmpty(); })) << "the light goes after 1.3 s";

    // A second click: the panel opens anew at the pin the bar showed (the ninth), scrolled to it.
    clickBar(wrapper);
    panel = openPanel();
    ASSERT_NE(panel, nullptr);
    scroll = panel->view()->scrollView();
    ASSERT_TRUE(waitFor([&] { return lit.contains(ids[8]); }));
    EXPECT_EQ(scroll->verticalScrollBar()->value(), scroll->item(ids[8])->y());
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
}

TEST_F(TopMessageViews, FromTheButtonAtTheTopUnlitAndAMaskPressClosesAndReachesBeneath)
{
    seed("ch-a", 12, 10);
    open(QStringLiteral("ch-a"), 10);
    auto *beneath = new PressTarget(window.get());
    beneath->setGeometry(0, 400, 200, 100);
    auto *button = showButton();
    QTest::mouseClick(button->icon(), Qt::LeftButton);
    auto *panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(bloc->state().showList);
    EXPECT_TRUE(button->icon()->props().selected) << "the button is lit while the panel is open";
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(panel->view()->scrollView()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(MessageHoverNotifier::scope(MessageHoverScope::topMessageList).value().selecting.isEmpty());

    QTest::mousePress(beneath, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(beneath->presses, 1);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_FALSE(bloc->state().showList);
    EXPECT_FALSE(button->icon()->props().selected);

    // The owner going away closes its panel too.
    QTest::mouseClick(button->icon(), Qt::LeftButton);
    ASSERT_NE(openPanel(), nullptr);
    delete button;
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_FALSE(bloc->state().showList);
}

TEST_F(TopMessageViews, EscapeClosesThePanelWhereverTheFocusIsInItsWindow)
{
    seed("ch-a", 3, 2);
    open(QStringLiteral("ch-a"), 2);
    auto *button = showButton();
    auto *field = new QLineEdit(window.get());
    field->setGeometry(0, 500, 200, 30);
    field->show();
    for (QWidget *focus : {static_cast<QWidget *>(nullptr), static_cast<QWidget *>(field)}) {
        if (focus != nullptr) {
            focus->setFocus();
        }
        QTest::mouseClick(button->icon(), Qt::LeftButton);
        ASSERT_NE(openPanel(), nullptr);
        ASSERT_TRUE(bloc->state().showList);
        QWidget *receiver = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get();
        QTest::keyClick(receiver, Qt::Key_Escape);
        EXPECT_EQ(openPanel(), nullptr);
        EXPECT_FALSE(bloc->state().showList);
        EXPECT_FALSE(button->icon()->props().selected);
    }
    // Closed, the panel no longer takes the key: typing goes on as before.
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("ok"));
    EXPECT_EQ(field->text(), QStringLiteral("ok"));
}

TEST_F(TopMessageViews, TheOldestMessageStandsBelowTheBarAndTakesTheTopBackWhenTheBarGoes)
{
    AuthDataProvider::instance().setup(QStringLiteral("u1"), QStringLiteral("sig"));
    const QStringList ids = seed("ch-a", 3, 1);
    ChattingBloc timeline(QStringLiteral("bar-inset"), SessionContext::application());
    timeline.add(ChattingInitial{});
    AreaMessagesPage page(timeline);
    page.resize(600, 500);
    page.pinnedBarSlot()->layout()->addWidget(new TopMessageBarWrapper(*bloc, nullptr, SessionContext::application().users().names()));
    page.show();
    open(QStringLiteral("ch-a"), 1);
    timeline.add(ChattingCreate{QStringLiteral("ch-a"), kArea});
    auto oldestTop = [&]() -> std::optional<int> {
        auto *view = page.list()->stack() != nullptr ? page.list()->stack()->view() : nullptr;
        const QRect row = view != nullptr ? view->rowRect(ids[0]) : QRect();
        return row.isEmpty() ? std::nullopt : std::optional<int>(view->viewport()->mapTo(&page, row.topLeft()).y());
    };
    ASSERT_TRUE(waitFor([&] { return oldestTop().has_value() && page.pinnedBarSlot()->height() > 0; }));
    const int barBottom = page.pinnedBarSlot()->geometry().bottom();
    EXPECT_TRUE(waitFor([&] { return oldestTop() > barBottom; })) << "top " << oldestTop().value_or(-1) << " bar " << barBottom;

    bloc->add(TopMessageHideBar{});
    EXPECT_TRUE(waitFor([&] { return oldestTop() == 0; })) << "top " << oldestTop().value_or(-1);
    AuthDataProvider::instance().clear();
}

TEST_F(TopMessageViews, APinnedPictureOpensTheViewerAndClosesThePanel)
{
    const Json document{{"conversations", Json::array({Json{
                            {"channel", "ch-a"}, {"area", kArea.toStdString()},
                            {"messages", Json::array({Json{{"key", "pic"}, {"kind", "image"}, {"sender", "u2"},
                                                           {"file", "media/picture.png"}, {"width", 64}, {"height", 48},
                                                           {"minutesAgo", 10}, {"pinned", true}}})}}})}};
    control({{"op", "seedDocument"}, {"document", document}, {"baseDir", WENDRO_SOURCE_DIR "/scripts/seed"}});
    open(QStringLiteral("ch-a"), 1);
    // The channel's timeline in the same window: the panel's media rows act through its holder.
    ChattingBloc timeline(QStringLiteral("chat_page"), SessionContext::application());
    timeline.add(ChattingInitial{});
    auto *list = new MessageList(timeline, {}, window.get());
    list->setGeometry(0, 100, 600, 400);
    timeline.add(ChattingCreate{QStringLiteral("ch-a"), kArea});
    ASSERT_TRUE(waitFor([&] { return timeline.state().ready(); }));
    auto *button = showButton();
    QTest::mouseClick(button->icon(), Qt::LeftButton);
    auto *panel = openPanel();
    ASSERT_NE(panel, nullptr);
    auto *pinnedRow = panel->findChild<MessageRow *>();
    ASSERT_NE(pinnedRow, nullptr);
    ASSERT_TRUE(waitFor([&] { return pinnedRow->chatting() == &timeline; }));
    MessageImageBlock *picture = nullptr;
    ASSERT_TRUE(waitFor([&] {
        picture = panel->findChild<MessageImageBlock *>();
        return picture != nullptr && picture->isVisible();
    }));
    QTest::mouseClick(picture->container(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(waitFor([&] { return openPanel() == nullptr; })) << "opening the picture closes the panel";
    EXPECT_FALSE(bloc->state().showList);
    EXPECT_FALSE(button->icon()->props().selected);
    bool viewer = false;
    for (QWidget *entry : ui::OverlayHost::of(window.get())->entries()) {
        viewer = viewer || entry->findChild<ImagePreviewer *>() != nullptr;
    }
    EXPECT_TRUE(viewer) << "the viewer stays open";
    delete list;
}

TEST_F(TopMessageViews, BadgesFollowThePrivilegeAndAnUnpinnedRowLeaves)
{
    const QStringList ids = seed("ch-a", 4, 3);
    open(QStringLiteral("ch-a"), 3);
    AreaStateSource area;
    TopMessageListView view(*bloc, &area, QString(), [] {});
    view.resize(350, 313);
    view.show();
    auto *scroll = view.scrollView();
    ASSERT_NE(scroll, nullptr);
    auto *router = scroll->item(ids[2])->router();
    EXPECT_TRUE(router->badges()->buttons().isEmpty()) << "no privilege, no badges";
    area.setCanPin(true);
    ASSERT_EQ(router->badges()->buttons().size(), 1);
    EXPECT_EQ(router->badges()->buttons()[0]->kind(), TopMessageBadgeKind::removeTop);
    EXPECT_EQ(router->badges()->buttons()[0]->icon()->props().tooltip, "取消置顶");
    area.setCanPin(false);
    EXPECT_TRUE(router->badges()->buttons().isEmpty());
    area.setCanPin(true);

    // The badge shows while its row is lit; a click unpins, and the row leaves with the change.
    MessageHoverNotifier::scope(MessageHoverScope::topMessageList).addHoveringByMessageId(ids[2]);
    ASSERT_TRUE(waitFor([&] { return router->badges()->isVisible(); }));
    QTest::mouseClick(router->badges()->buttons()[0]->icon(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return view.scrollView() && view.scrollView()->items().size() == 2; }));
    EXPECT_EQ(view.title(), "置顶消息(2)");
    EXPECT_EQ(view.scrollView()->item(ids[2]), nullptr);
}

TEST_F(TopMessageViews, AnEmptyChannelSaysSo)
{
    seed("ch-a", 1, 0);
    open(QStringLiteral("ch-a"), 0);
    TopMessageListView view(*bloc, nullptr, QString(), [] {});
    EXPECT_EQ(view.title(), "置顶消息(0)");
    ASSERT_NE(view.emptyView(), nullptr);
    EXPECT_EQ(view.scrollView(), nullptr);
    EXPECT_EQ(view.emptyView()->findChild<QLabel *>(QStringLiteral("emptyText"))->text(), "当前频道暂无置顶消息");
}

// A list longer than the panel scrolls on the panels' thin bar, not on the style's wide light one.
TEST_F(TopMessageViews, ALongListScrollsOnThePanelsThinBar)
{
    seed("ch-a", 12, 10);
    open(QStringLiteral("ch-a"), 10);
    TopMessageListView view(*bloc, nullptr, QString(), [] {});
    view.resize(350, 313);
    view.show();
    auto *scroll = view.scrollView();
    ASSERT_NE(scroll, nullptr);
    QScrollBar *bar = scroll->verticalScrollBar();
    ASSERT_TRUE(waitFor([&] { return bar->isVisible() && bar->maximum() > 0; }));
    EXPECT_EQ(bar->width(), int(app_theme::ScrollBarTheme::panel().thickness));
}

TEST_F(TopMessageViews, UnderTheSwitchAJumpBringsThePinIntoTheTimelineEvenFromOutsideItsWindow)
{
    useSwitches({{QStringLiteral("ZEPH_DEV_ENABLED_SCROLL_TARGET_MESSAGE"), QStringLiteral("true")}});
    AuthDataProvider::instance().setup(QStringLiteral("u1"), QStringLiteral("sig"));
    const QStringList ids = seed("ch-a", 80, 0);
    ChattingBloc timeline(QStringLiteral("jump"), SessionContext::application());
    timeline.add(ChattingInitial{});
    MessageList list(timeline);
    list.resize(500, 400);
    list.show();
    followTopMessageJumps(*bloc, list, timeline);
    timeline.add(ChattingCreate{QStringLiteral("ch-a"), kArea});
    ASSERT_TRUE(waitFor([&] { return timeline.state().ready() && list.stack() != nullptr; }));
    open(QStringLiteral("ch-a"), 0);
    auto inView = [&](const QString &id) {
        auto *view = list.stack() ? list.stack()->view() : nullptr;
        return view != nullptr && view->rowRect(id).intersects(view->viewport()->rect());
    };
    ASSERT_FALSE(inView(ids[10]));
    bloc->add(TopMessageScrollToMessage{ids[10], false});
    EXPECT_TRUE(waitFor([&] { return inView(ids[10]); })) << "paged in, then scrolled to";

    // Another conversation's request moves nothing.
    bloc->add(TopMessageSessionChanged{QStringLiteral("ch-other"), kArea});
    const int historyLoads = int(im_test::calls("get_after_message_list").size());
    bloc->add(TopMessageScrollToMessage{ids[70], false});
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(inView(ids[70]));
    EXPECT_EQ(int(im_test::calls("get_after_message_list").size()), historyLoads);
    AuthDataProvider::instance().clear();
}

} // namespace
} // namespace zeph
