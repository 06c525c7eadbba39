#include "gallery_timeline.h"

#include "gallery_sheet.h"

#include "data/data/session_context.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/pages/tab_header.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QThread>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

ChattingState timelineWindow(int count, bool withMarker)
{
    const QStringList texts = {QStringLiteral("大家好"), QStringLiteral("今天的活动几点开始？"),
                               QStringLiteral("地图已经更新了，记得下载。这是一条比较长的消息，用来看看换行之后的样子。"),
                               QStringLiteral("收到"), QStringLiteral("周末一起开黑吗")};
    QList<Message> messages;
    const qint64 start = QDateTime(QDate(2024, 5, 1), QTime(9, 0)).toMSecsSinceEpoch() * 1000;
    if (withMarker) {
        FirstMessage first;
        first.id = QStringLiteral("first");
        first.timestamp = start - 1;
        messages.append(Message(first));
    }
    for (int i = 0; i < count; ++i) {
        TextMessage m;
        m.id = QStringLiteral("m%1").arg(i);
        m.senderUid = i % 2 ? QStringLiteral("10002") : QStringLiteral("10003");
        m.content = texts[i % texts.size()];
        m.state = MessageStatus::success;
        m.timestamp = start + qint64(i) * 37 * 60 * 1000 * 1000;
        m.refresh = 1;
        messages.append(Message(m));
    }
    ChattingState state = ChattingState{}.withMessages(messages);
    state.sessionId = QStringLiteral("c1");
    state.areaId = QStringLiteral("20001");
    state.pending = false;
    const int firstPage = std::min(16, int(messages.size()));
    state.anchorMessageStartId = messages[messages.size() - firstPage].id();
    state.anchorMessageEndId = messages.last().id();
    return state;
}

QWidget *timelineListOf(ChattingBloc *bloc)
{
    auto *list = new MessageList(*bloc);
    bloc->setParent(list);
    list->setFixedSize(420, 360);
    list->setAutoFillBackground(true);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Window, QColor(0x31, 0x33, 0x38));
    list->setPalette(palette);
    return list;
}

} // namespace

namespace gallery {

bool timelineSheet(const QString &out)
{
    GallerySheet sheet("MessageList 消息列表", {"loading", "short chat", "long chat"});
    ChattingState loading;
    auto *loadingList = timelineListOf(new ChattingBloc(QStringLiteral("loading"), SessionContext::application(), loading));
    auto *shortList = timelineListOf(new ChattingBloc(QStringLiteral("short"), SessionContext::application(), timelineWindow(3, true)));
    ChattingState longWindow = timelineWindow(200, false);
    longWindow.unreadCount = 120;
    auto *longList = timelineListOf(new ChattingBloc(QStringLiteral("long"), SessionContext::application(), longWindow));
    sheet.addRow("timeline", {{loadingList, Drive::none}, {shortList, Drive::none}, {longList, Drive::none}});

    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    for (qint64 count : {0, 5, 99, 100}) {
        auto *button = new ScrollDownButton;
        button->setCount(count);
        button->setFixedSize(button->sizeHint());
        row->addWidget(button);
    }
    auto *tabs = new QWidget;
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->addWidget(new TabHeader(QStringLiteral("好友"), false));
    tabRow->addWidget(new TabHeader(QStringLiteral("私信"), true));
    sheet.addWide("scroll-down button: 0, 5, 99, 100", buttons);
    sheet.addWide("tab header", tabs);
    return sheet.save(out, "timeline");
}

} // namespace gallery

#include "data/data/user_data_provider.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "uikit/text_and_icons/asset_paths.h"

#include <QVBoxLayout>

namespace gallery {

bool messageRowsSheet(const QString &out)
{
    auto &users = UserDataProvider::instance();
    auto put = [&users](const QString &uid, const QString &name, UserRoles role, QList<UserBadge> badges) {
        auto user = std::make_shared<User>();
        user->uid = uid;
        user->name = name;
        user->role = role;
        user->type = UserTypes::person;
        user->badges = std::move(badges);
        users.putUser(user);
    };
    UserBadge staff;
    staff.type = UserBadgeType::staff;
    staff.name = QStringLiteral("官方");
    staff.imageUrl = ui::AssetPaths::resolve(QStringLiteral("assets/rasters/bot.png"));
    put(QStringLiteral("g1"), QStringLiteral("小林"), UserRoles::normal, {});
    put(QStringLiteral("g2"), QStringLiteral("会员阿明"), UserRoles::vip, {staff, staff});
    put(QStringLiteral("g3"), QStringLiteral("一个名字非常非常非常非常非常非常非常非常非常非常长的玩家"), UserRoles::normal, {staff});

    const qint64 day = qint64(24) * 3600 * 1000 * 1000;
    const qint64 start = QDateTime(QDate(2024, 5, 1), QTime(9, 0)).toMSecsSinceEpoch() * 1000;
    auto make = [&](const QString &id, const QString &uid, const QString &content, qint64 at, MessageStatus state = MessageStatus::success) {
        TextMessage m;
        m.id = id;
        m.senderUid = uid;
        m.content = content;
        m.state = state;
        m.timestamp = at;
        return m;
    };
    QList<std::pair<Message, MessageRowContext>> rows;
    rows.append({Message(make("r1", "g1", "第一条：上面没有日期线", start)), MessageRowContext{true, true, false}});
    rows.append({Message(make("r2", "g2", "同一天的消息，没有日期线", start + 60'000'000)), MessageRowContext{false, false, false}});
    rows.append({Message(make("r3", "g3", "第二天：上面有日期线", start + day)), MessageRowContext{false, true, false}});
    auto important = make("r4", "g1", "重要消息的框", start + day);
    important.styles = {MessageBackgroundStyle::important};
    rows.append({Message(important), MessageRowContext{}});
    auto official = make("r5", "g2", "官方消息的框，灯泡伸出左上角", start + day);
    official.styles = {MessageBackgroundStyle::official};
    rows.append({Message(official), MessageRowContext{}});
    auto reacted = make("r6", "g1", "被悬停的消息，带工具条和表情回应", start + day);
    for (int count : {1, 10, 100, 10000}) {
        MessageReaction r;
        r.emoji.character = QStringLiteral("👍");
        r.count = count;
        r.mine = count == 10;
        reacted.reactions.append(r);
    }
    rows.append({Message(reacted), MessageRowContext{}});
    rows.append({Message(make("r7", "g3", "发送失败的消息", start + day, MessageStatus::failed)), MessageRowContext{}});
    ImageMessage image;
    image.id = QStringLiteral("r8");
    image.senderUid = QStringLiteral("g1");
    image.state = MessageStatus::sending;
    image.timestamp = start + day;
    rows.append({Message(image), MessageRowContext{}});

    MessageHoverNotifier::scope(MessageHoverScope::messageList).addHoveringByMessageId(QStringLiteral("r6"));
    auto *timeline = new QWidget;
    timeline->setAutoFillBackground(true);
    QPalette palette = timeline->palette();
    palette.setColor(QPalette::Window, QColor(0x14, 0x14, 0x14));
    timeline->setPalette(palette);
    int top = 0;
    QList<MessageRow *> made;
    for (const auto &[message, context] : rows) {
        auto *row = new MessageRow(timeline);
        row->bind(message, context);
        row->setGeometry(0, top, 620, row->heightAt(620));
        top += row->height();
        made.append(row);
    }
    timeline->setFixedSize(620, top);

    auto *pinned = new QWidget;
    pinned->setAutoFillBackground(true);
    pinned->setPalette(palette);
    app_theme::installTopMessageTheme(pinned);
    auto *pinnedRow = new MessageRow(pinned, MessageHoverScope::topMessageList);
    pinnedRow->bind(Message(reacted), MessageRowContext{true, false, false});
    pinnedRow->setGeometry(0, 0, 420, pinnedRow->heightAt(420));
    pinned->setFixedSize(420, pinnedRow->height());

    // Let the hover follow and the highlight finish its fade.
    for (int i = 0; i < 40; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    GallerySheet sheet("Message rows 消息行", {"rows"});
    sheet.addWide("dividers, frames, lit row with capsule, reactions 1/10/100/10000, failed and sending", timeline);
    sheet.addWide("pinned theme: 36 px slot, no reactions, brighter time", pinned);
    const bool ok = sheet.save(out, "message_rows");
    MessageHoverNotifier::resetForTest();
    return ok;
}

} // namespace gallery
