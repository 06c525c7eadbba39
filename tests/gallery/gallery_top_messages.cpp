#include "gallery_top_messages.h"

#include "gallery_sheet.h"

#include "bloc/cubit.h"
#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "ui/pages/chat/messages/first_message/message_hello_services.h"
#include "ui/pages/chat/messages/first_message/message_home_hello.h"
#include "ui/pages/chat/top_messages/top_message_bar.h"
#include "ui/pages/chat/top_messages/top_message_bar_wrapper.h"
#include "ui/pages/chat/top_messages/top_message_list_container.h"
#include "ui/pages/chat/top_messages/top_message_list_view.h"

#include <QApplication>
#include <QDateTime>
#include <QEnterEvent>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

class GalleryAreaState final : public bloc::Cubit<AreaState> {
public:
    explicit GalleryAreaState(bool manage, QObject *parent = nullptr)
        : Cubit(AreaState::initial(QStringLiteral("20001"), 1), parent)
    {
        AreaState s = state();
        s.privilegeKeys = manage ? QStringList{QStringLiteral("MANAGE_CHANNEL"), QStringLiteral("TOP_MESSAGE")}
                                 : QStringList{QStringLiteral("SEND_MESSAGE")};
        emitState(std::move(s));
    }
};

qint64 at(int minutes)
{
    return (QDateTime(QDate(2024, 5, 1), QTime(9, 0)).toMSecsSinceEpoch() + qint64(minutes) * 60'000) * 1000;
}

template <class Kind>
Message message(Kind m, const QString &id, const QString &uid, int minutes, MessageStatus state = MessageStatus::success)
{
    m.id = id;
    m.senderUid = uid;
    m.areaId = QStringLiteral("20001");
    m.channelId = QStringLiteral("c1");
    m.state = state;
    m.timestamp = at(minutes);
    m.refresh = 1;
    return Message(m);
}

Message topMessagesText(const QString &id, const QString &uid, const QString &content, int minutes,
             MessageStatus state = MessageStatus::success)
{
    TextMessage m;
    m.content = content;
    return message(m, id, uid, minutes, state);
}

void topMessagesPutUsers()
{
    auto put = [](const QString &uid, const QString &name) {
        auto user = std::make_shared<User>();
        user->uid = uid;
        user->name = name;
        user->type = UserTypes::person;
        UserDataProvider::instance().putUser(user);
    };
    put(QStringLiteral("10002"), QStringLiteral("好友甲"));
    put(QStringLiteral("10003"), QStringLiteral("路人乙"));
}

TopMessageState pins(const QList<Message> &messages, const QString &bar)
{
    TopMessageState s;
    s.sessionId = QStringLiteral("c1");
    s.areaId = QStringLiteral("20001");
    s.showBar = true;
    s.messages = messages;
    s.barMessageId = bar;
    return s;
}

QWidget *barCell(TopMessageBloc *bloc)
{
    auto *wrapper = new TopMessageBarWrapper(*bloc, nullptr, SessionContext::application().users().names());
    bloc->setParent(wrapper);
    wrapper->setFixedWidth(520);
    return wrapper;
}

QWidget *panelCell(TopMessageBloc *bloc, GalleryAreaState *area, const QString &target)
{
    auto *view = new TopMessageListView(*bloc, area, target, [] {});
    auto *panel = new TopMessageListContainer(view);
    bloc->setParent(panel);
    if (area != nullptr) {
        area->setParent(panel);
    }
    return panel;
}

QList<Message> mixed()
{
    return {topMessagesText(QStringLiteral("p1"), QStringLiteral("10003"), QStringLiteral("有人在吗，这是一条比较长的消息，用来看看换行之后的样子是否正常显示在列表里。"), 0),
            message(ImageMessage{}, QStringLiteral("p2"), QStringLiteral("10002"), 30),
            message(FileMessage{}, QStringLiteral("p3"), QStringLiteral("10003"), 60),
            topMessagesText(QStringLiteral("p4"), QStringLiteral("10002"), QStringLiteral("周末一起开黑吗"), 90)};
}

} // namespace

namespace gallery {

bool topMessagesSheet(const QString &out)
{
    topMessagesPutUsers();
    ImRepository &repository = SessionContext::application().repository();
    const QList<Message> three = {topMessagesText("b1", "10003", "大家好", 0), topMessagesText("b2", "10002", "**地图**已经更新了，记得下载", 10),
                                  topMessagesText("b3", "10002", "周末一起开黑吗", 20)};
    GallerySheet bars("TopMessageBar 置顶消息条", {"plain 3/3", "under the pointer", "recalled, image"});
    auto *plain = barCell(new TopMessageBloc(repository, pins(three, "b3")));
    auto *hovered = barCell(new TopMessageBloc(repository, pins(three, "b2")));
    QList<Message> other = three;
    other[0] = topMessagesText("b1", "10003", "大家好", 0, MessageStatus::recall);
    auto *recalled = barCell(new TopMessageBloc(repository, pins(other, "b1")));
    QList<Message> withImage = three;
    withImage.append(message(ImageMessage{}, QStringLiteral("b4"), QStringLiteral("10003"), 30));
    auto *image = barCell(new TopMessageBloc(repository, pins(withImage, "b4")));
    QWidget *hoverTarget = static_cast<TopMessageBarWrapper *>(hovered)->bar()->container();
    bars.addRow("bar", {{plain, Drive::none}, {hovered, Drive::none}, {recalled, Drive::none}});
    bars.addRow("image", {{image, Drive::none}});
    bool ok = true;
    QApplication::processEvents();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(hoverTarget, &enter);
    ok = bars.save(out, "top_message_bar") && ok;

    GallerySheet panels("TopMessageList 置顶消息列表", {"empty", "mixed kinds, can unpin", "a lit row"});
    auto *empty = panelCell(new TopMessageBloc(repository, pins({}, QString())), nullptr, QString());
    auto *list = panelCell(new TopMessageBloc(repository, pins(mixed(), "p4")), new GalleryAreaState(true), QString());
    auto *lit = panelCell(new TopMessageBloc(repository, pins(mixed(), "p1")), new GalleryAreaState(true), QStringLiteral("p1"));
    panels.addRow("panel", {{empty, Drive::none}, {list, Drive::none}, {lit, Drive::none}});
    ok = panels.save(out, "top_message_list") && ok;
    return ok;
}

bool messageHelloSheet(const QString &out)
{
    GallerySheet sheet("MessageHomeHello 欢迎卡片", {"can create channels", "without the privilege"});
    FirstMessage first;
    first.id = QStringLiteral("first-home");
    first.areaId = QStringLiteral("20001");
    first.channelId = QStringLiteral("home");
    const Message marker(first);
    auto cell = [&](bool manage) {
        MessageHelloServices services;
        auto *area = new GalleryAreaState(manage);
        services.area = area;
        auto *hello = new MessageHomeHello(services, marker);
        area->setParent(hello);
        hello->setFixedWidth(640);
        hello->setAutoFillBackground(true);
        QPalette palette = hello->palette();
        palette.setColor(QPalette::Window, QColor(0x12, 0x12, 0x12));
        hello->setPalette(palette);
        return hello;
    };
    sheet.addRow("welcome", {{cell(true), Drive::none}, {cell(false), Drive::none}});
    return sheet.save(out, "message_home_hello");
}

} // namespace gallery
