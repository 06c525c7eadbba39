#include "gallery_timeline.h"

#include "gallery_sheet.h"

#include "logic/bloc/chatting/chatting_bloc.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/pages/chat_pages.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

ChattingState window(int count, bool withMarker)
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

QWidget *listOf(ChattingBloc *bloc)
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
    auto *loadingList = listOf(new ChattingBloc(QStringLiteral("loading"), loading));
    auto *shortList = listOf(new ChattingBloc(QStringLiteral("short"), window(3, true)));
    ChattingState longWindow = window(200, false);
    longWindow.unreadCount = 120;
    auto *longList = listOf(new ChattingBloc(QStringLiteral("long"), longWindow));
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
