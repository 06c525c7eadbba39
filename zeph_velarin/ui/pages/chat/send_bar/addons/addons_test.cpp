#include "ui/pages/chat/send_bar/addons/bot_item_chat_bot.h"
#include "ui/pages/chat/send_bar/addons/hovering_popup.h"
#include "ui/pages/chat/send_bar/addons/send_bar_enabled_button.h"
#include "ui/pages/chat/send_bar/addons/send_bar_overlay_item.h"
#include "ui/pages/chat/send_bar/addons/send_bar_popup_area.h"

#include "data/data/session_context.h"
#include "data/models/area_detail.h"
#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "ui/widgets/overlay_popup/overlay_popup_close_checks.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace zeph;
using test_support::waitFor;

namespace {

class VoiceFake final : public VoiceChannelSource {
public:
    QString channelId() const override { return entered ? QStringLiteral("v1") : QString(); }
    QString areaId() const override { return entered ? QStringLiteral("20001") : QString(); }
    bool entered = false;
};

class AccompanimentFake final : public AccompanimentMenu {
public:
    bool isPlay() const override { return playing; }
    void showAt(QPoint at) override { shownAt.append(at); }
    void dismiss() override { ++dismissed; }
    bool playing = false;
    QList<QPoint> shownAt;
    int dismissed = 0;
};

class RecordingAddonToasts final : public ToastPresenter {
public:
    void present(const ToastRequest &request) override { texts.append(request.message); }
    QStringList texts;
};

QStringList titles(const QList<QWidget *> &items)
{
    QStringList out;
    for (QWidget *item : items) {
        out.append(static_cast<SendBarOverlayItem *>(item)->props().title);
    }
    return out;
}

void send(QWidget *widget, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent event(type);
        QCoreApplication::sendEvent(widget, &event);
    }
}

void mouse(QWidget *widget, QEvent::Type type)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class AddonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ToastService::resetForTest();
        ToastService::setAppStarted(true);
        ToastService::setPresenter(&m_toasts);
        m_window.resize(800, 400);
        m_window.show();
    }
    void TearDown() override { ToastService::resetForTest(); }

    SendBarAddonContext context()
    {
        SendBarAddonContext c;
        c.sender = &m_sender;
        c.area = &m_area;
        c.route = [this] { return m_route; };
        c.focus = &m_focus;
        c.voice = &m_voice;
        c.accompaniment = &m_accompaniment;
        c.isScreenSharing = [this] { return m_sharing; };
        c.musicBotEnabled = [this] { return m_musicBot; };
        c.closeMentionList = [this] { ++m_mentionCloses; };
        c.getFile = [this] {
            m_popupOpenAtPicker.append(m_fileButton && m_fileButton->popup().isOpen());
            return m_file;
        };
        c.processFileToSend = [this](const QString &path) { m_sentFiles.append(path); };
        c.openLottery = [this](QWidget *, const QString &area, const QString &channel) { m_lotteries.append(area + "/" + channel); };
        c.nowMs = [this] { return m_now; };
        return c;
    }
    SendBarEnabledButton *button(SendBarButtonType type, QPoint at = QPoint(400, 360))
    {
        auto *b = new SendBarEnabledButton(type, context(), &m_window);
        b->move(at);
        b->show();
        return b;
    }
    void grantLottery()
    {
        AreaDetail detail;
        detail.id = QStringLiteral("20001");
        detail.privilegeKeys = {QStringLiteral("ORGANIZE_LOTTERY")};
        m_area.add(AreaDetailsChanged{detail});
        ASSERT_TRUE(m_area.state().canLottery());
    }

    timing::ScopedTimeScale m_scale{0.1};
    RecordingAddonToasts m_toasts;
    QWidget m_window;
    SenderBloc m_sender{SessionContext::application()};
    AreaBloc m_area{SessionContext::application(), QStringLiteral("20001"), 1};
    AppFocusCubit m_focus;
    VoiceFake m_voice;
    AccompanimentFake m_accompaniment;
    QString m_route = QStringLiteral("/area/detail/20001");
    bool m_sharing = false;
    bool m_musicBot = false;
    int m_mentionCloses = 0;
    std::optional<QString> m_file;
    // Whether the add-on popup was still open at each picker opened.
    QList<bool> m_popupOpenAtPicker;
    QPointer<SendBarEnabledButton> m_fileButton;
    QStringList m_sentFiles;
    QStringList m_lotteries;
    qint64 m_now = 1'700'000'000'000;
};

TEST_F(AddonsTest, PopupItemsFollowRoutePrivilegeAndSwitch)
{
    struct Case {
        const char *name;
        SendBarButtonType type;
        QString route;
        bool lottery;
        bool musicBot;
        QStringList expected;
    };
    const QList<Case> cases{
        {"outside an area", SendBarButtonType::file, "/home/chat", false, false, {"上传文件"}},
        {"area without the privilege", SendBarButtonType::file, "/area/detail/20001", false, false, {"上传文件", "播放伴奏"}},
        {"area with the privilege", SendBarButtonType::file, "/area/detail/20001", true, false, {"上传文件", "发起抽奖", "播放伴奏"}},
        {"robot without the switch", SendBarButtonType::robot, "/area/detail/20001", false, false, {"Chat Bot(beta)"}},
        {"robot with the switch", SendBarButtonType::robot, "/home/chat", false, true, {"Chat Bot(beta)", "Music Bot(beta)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_route = c.route;
        m_musicBot = c.musicBot;
        if (c.lottery) {
            grantLottery();
        }
        SendBarEnabledButton *b = button(c.type);
        const QList<QWidget *> items = b->actions();
        EXPECT_EQ(titles(items), c.expected);
        qDeleteAll(items);
        delete b;
    }
}

TEST_F(AddonsTest, HoverRulesKeepAndClosePopup)
{
    SendBarEnabledButton *b = button(SendBarButtonType::file);
    HoveringPopup &popup = b->popup();
    EXPECT_FALSE(popup.checking()); // no wake-ups while closed

    send(b, QEvent::Enter);
    ASSERT_TRUE(popup.isOpen());
    EXPECT_EQ(m_accompaniment.dismissed, 1);
    EXPECT_TRUE(popup.checking());
    QWidget *content = popup.popup()->findChild<SendBarPopupArea *>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(titles(static_cast<SendBarPopupArea *>(content)->items()), (QStringList{"上传文件", "播放伴奏"}));

    // From the button into the popup: it stays over several checks.
    send(b, QEvent::Leave);
    send(content, QEvent::Enter);
    EXPECT_TRUE(closeChecksPass(popup, 3));
    EXPECT_TRUE(popup.isOpen());

    // Leaving both closes it at the next check.
    send(content, QEvent::Leave);
    ASSERT_TRUE(waitFor([&] { return !popup.isOpen(); }, timing::scaled(std::chrono::milliseconds(300)) + std::chrono::milliseconds(200)));
    EXPECT_FALSE(popup.checking());

    // A mouse button held inside keeps it open after the pointer left; the release closes it.
    send(b, QEvent::Enter);
    content = popup.popup()->findChild<SendBarPopupArea *>();
    send(b, QEvent::Leave);
    send(content, QEvent::Enter);
    QWidget *item = static_cast<SendBarPopupArea *>(content)->items().first();
    mouse(item, QEvent::MouseButtonPress);
    send(content, QEvent::Leave);
    EXPECT_TRUE(closeChecksPass(popup, 3));
    EXPECT_TRUE(popup.isOpen());
    EXPECT_TRUE(popup.pressedInPopup());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-5, -5), item->mapToGlobal(QPointF(-5, -5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item, &release); // released outside the item: no action
    ASSERT_TRUE(waitFor([&] { return !popup.isOpen(); }));
    EXPECT_TRUE(m_sentFiles.isEmpty());
}

TEST_F(AddonsTest, PopupShiftsNearTheEdges)
{
    struct Case {
        int cx;
        int width;
        int shift;
    };
    for (const Case &c : QList<Case>{{400, 800, 0}, {750, 800, -40}, {710, 800, 0}, {30, 800, 60}, {90, 800, 0}, {60, 100, 30}}) {
        EXPECT_EQ(HoveringPopup::shiftFor(c.cx, c.width), c.shift) << c.cx << " in " << c.width;
    }
    // A popup wider than the 90-px rule allows is moved in whole, 8 px from the edge.
    struct Placed {
        int cx;
        int popupWidth;
        int width;
        int left;
    };
    for (const Placed &c : QList<Placed>{{400, 192, 800, 304}, {800, 192, 800, 600}, {12, 192, 800, 8}, {750, 100, 800, 660},
                                         {50, 192, 150, 0}}) {
        EXPECT_EQ(HoveringPopup::leftFor(c.cx, c.popupWidth, c.width), c.left) << c.cx << " in " << c.width;
    }
    for (const QPoint at : {QPoint(788, 360), QPoint(0, 360), QPoint(400, 360)}) {
        for (const SendBarButtonType type : {SendBarButtonType::file, SendBarButtonType::robot}) {
            SendBarEnabledButton *b = button(type, at);
            send(b, QEvent::Enter);
            ASSERT_TRUE(b->popup().isOpen());
            const QRect geometry = b->popup().popup()->geometry();
            EXPECT_GE(geometry.left(), 0) << at.x();
            EXPECT_LE(geometry.right(), m_window.width() - 1) << at.x() << ": cut by the window's edge";
            const int cx = at.x() + 12;
            EXPECT_EQ(geometry.left(), HoveringPopup::leftFor(cx, geometry.width(), 800)) << at.x();
            EXPECT_EQ(geometry.bottom() + 1, at.y() - HoveringPopup::kLift);
            b->popup().hideOverlay();
            delete b;
        }
    }
}

TEST_F(AddonsTest, EscapeClosesThePopup)
{
    SendBarEnabledButton *b = button(SendBarButtonType::file);
    send(b, QEvent::Enter);
    ASSERT_TRUE(b->popup().isOpen());
    QTest::keyClick(b, Qt::Key_Escape);
    EXPECT_FALSE(b->popup().isOpen());
    // The next Escape is no longer the popup's.
    send(b, QEvent::Enter);
    ASSERT_TRUE(b->popup().isOpen());
    QTest::keyClick(b->popup().popup(), Qt::Key_Escape);
    EXPECT_FALSE(b->popup().isOpen());
}

TEST_F(AddonsTest, ItemActions)
{
    grantLottery();
    SendBarEnabledButton *file = button(SendBarButtonType::file);
    const auto open = [&](SendBarEnabledButton *b) {
        send(b, QEvent::Enter);
        return static_cast<SendBarPopupArea *>(b->popup().popup()->findChild<SendBarPopupArea *>())->items();
    };
    // Upload: the popup closes before the picker opens; a cancelled choice does nothing, a
    // chosen file goes on.
    m_fileButton = file;
    QList<QWidget *> items = open(file);
    QTest::mouseClick(items[0], Qt::LeftButton);
    EXPECT_TRUE(m_sentFiles.isEmpty());
    EXPECT_FALSE(file->popup().isOpen());
    m_file = QStringLiteral("/tmp/a.txt");
    items = open(file);
    QTest::mouseClick(items[0], Qt::LeftButton);
    EXPECT_EQ(m_sentFiles, QStringList{"/tmp/a.txt"});
    EXPECT_EQ(m_popupOpenAtPicker, (QList<bool>{false, false}));
    EXPECT_EQ(m_mentionCloses, 2);

    // Lottery: dialog for the area's selected channel, popup closed, focus asked.
    items = open(file);
    const qint64 focusBefore = m_focus.state().requestSendBarTextFieldFocusTime;
    QTest::mouseClick(items[1], Qt::LeftButton);
    EXPECT_EQ(m_lotteries, QStringList{"20001/" + m_area.state().selectedTextChannelId});
    EXPECT_FALSE(file->popup().isOpen());
    EXPECT_GT(m_focus.state().requestSendBarTextFieldFocusTime, focusBefore);
    EXPECT_EQ(m_mentionCloses, 3);

    // Accompaniment without a voice channel: the toast, no menu.
    items = open(file);
    QTest::mouseClick(items[2], Qt::LeftButton, {}, QPoint(100, 17));
    EXPECT_EQ(m_toasts.texts, QStringList{"请先进入一个语音频道"});
    EXPECT_TRUE(m_accompaniment.shownAt.isEmpty());
    // In a voice channel: the menu at the release point moved up by 227 (267 while playing).
    m_voice.entered = true;
    for (bool playing : {false, true}) {
        m_accompaniment.playing = playing;
        items = open(file);
        const QPoint global = items[2]->mapToGlobal(QPoint(100, 17));
        QTest::mouseClick(items[2], Qt::LeftButton, {}, QPoint(100, 17));
        ASSERT_FALSE(m_accompaniment.shownAt.isEmpty());
        EXPECT_EQ(m_accompaniment.shownAt.last(), global + QPoint(-90, playing ? -267 : -227));
    }
    // Sharing a screen: greyed with its tooltip, clicks ignored.
    m_sharing = true;
    items = open(file);
    auto *accompaniment = static_cast<SendBarOverlayItem *>(items[2]);
    EXPECT_TRUE(accompaniment->props().disabled);
    EXPECT_EQ(accompaniment->props().tooltip.value_or(QString()), "屏幕共享会自动播放伴奏");
    QTest::mouseClick(accompaniment, Qt::LeftButton);
    EXPECT_EQ(m_accompaniment.shownAt.size(), 2);
    EXPECT_TRUE(file->popup().isOpen());

    // Music bot: the composer in music mode.
    m_musicBot = true;
    SendBarEnabledButton *robot = button(SendBarButtonType::robot, QPoint(300, 360));
    items = open(robot);
    QTest::mouseClick(items[1], Qt::LeftButton);
    EXPECT_EQ(m_sender.state().mode, SenderMode::music);
    EXPECT_FALSE(robot->popup().isOpen());
}

TEST_F(AddonsTest, ChatBotCoolsDownThenTakesClicks)
{
    qint64 availableAt = m_now + 3'400;
    int taps = 0;
    BotItemChatBot item([&] { ++taps; }, [&] { return availableAt; }, [this] { return m_now; }, &m_window);
    item.show();
    EXPECT_FALSE(item.active());
    EXPECT_EQ(item.secondsLeft(), 3);
    QTest::mouseClick(&item, Qt::LeftButton);
    EXPECT_EQ(taps, 0);
    m_now += 1'000;
    ASSERT_TRUE(waitFor([&] { return item.secondsLeft() == 2; }));
    m_now += 1'500; // 900 ms left: available
    ASSERT_TRUE(waitFor([&] { return item.active(); }));
    QTest::mouseClick(&item, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

} // namespace
