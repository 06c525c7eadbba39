#include "gallery_chat_page.h"

#include "gallery_sheet.h"

#include "ui/pages/chat/friends/friend_lists.h"
#include "ui/pages/chat/friends/friend_lists_tab.h"
#include "ui/pages/chat/pages/chat_bar.h"
#include "ui/pages/chat/pages/welcome_page.h"
#include "ui/pages/chat/sessions/session_list.h"
#include "ui/widgets/user/user_item.h"

#include <QApplication>
#include <QHBoxLayout>

namespace gallery {

namespace {

QWidget *sized(QWidget *widget, int width, int height)
{
    widget->setFixedSize(width, height);
    return widget;
}

std::shared_ptr<const zeph::User> person(const QString &uid, const QString &name, bool online)
{
    auto user = std::make_shared<zeph::User>();
    user->uid = uid;
    user->name = name;
    user->online = online;
    return user;
}

QWidget *sessionRow(const QString &uid, const QString &name, int count, bool selected, bool self)
{
    zeph::SessionRow row;
    row.session.id = uid;
    row.session.uid = uid;
    row.user = person(uid, name, count % 2 == 0);
    row.selected = selected;
    row.self = self;
    return sized(new zeph::SessionUserItem(row, count, {}, {}, nullptr, appViews()), 240, zeph::SessionUserItem::kHeight);
}

QWidget *header(zeph::SelectTab tab, bool requests, bool unread)
{
    auto *view = new zeph::ChatBarTabHeader([](zeph::SelectTab) {});
    view->setState(tab, requests, unread);
    return sized(view, 240, 44);
}

QWidget *friendHeaders(int selected)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 0, 8, 0);
    const QString labels[] = {QStringLiteral("在线"), QStringLiteral("全部"), QStringLiteral("请求"), QStringLiteral("黑名单")};
    const int counters[] = {3, 5, 1, 0};
    for (int i = 0; i < 4; ++i) {
        auto *text = new zeph::FriendListTextHeader(labels[i], row);
        text->setState(i == selected, counters[i], i == 2);
        layout->addWidget(text);
        layout->addStretch(1);
    }
    return sized(row, 240, 36);
}

QWidget *friendList(int state)
{
    zeph::UserList::Props props;
    props.hint = QStringLiteral("搜索好友");
    props.emptyPicture = QStringLiteral("assets/rasters/empty_friend.svg");
    props.emptyText = QStringLiteral("暂无在线好友");
    auto *list = new zeph::UserList(props);
    const QList<std::shared_ptr<const zeph::User>> users{person("10002", QStringLiteral("好友甲"), true),
                                                          person("10003", QStringLiteral("路人乙"), false),
                                                          person("10004", QStringLiteral("在线三"), true)};
    list->show(
        int(users.size()),
        [users, state](int index, QWidget *parent) -> QWidget * {
            zeph::UserItemProps props;
            props.user = users.at(index);
            if (state == 3) {
                props.trailing = [] {
                    return QList<QWidget *>{new zeph::RowIconButton(QStringLiteral("assets/vectors/Checkmark Circle.svg"),
                                                                    QStringLiteral("同意"), QColor(0xFF00B176)),
                                            new zeph::RowIconButton(QStringLiteral("assets/vectors/Dismiss Circle.svg"),
                                                                    QStringLiteral("拒绝"), QColor(0xFF8E9297))};
                };
            }
            return new zeph::UserItem(props, parent, appViews());
        },
        state == 0 || state == 1, state == 1);
    return sized(list, 240, 260);
}

} // namespace

bool chatPageSheet(const QString &out)
{
    GallerySheet sheet(QStringLiteral("Chat page 私信页"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    sheet.addRow(QStringLiteral("welcome"), {{sized(new zeph::WelcomePage, 560, 360), Drive::none},
                                             {sized(new zeph::WelcomePage, 200, 360), Drive::none}});
    sheet.addRow(QStringLiteral("tab header"), {{header(zeph::SelectTab::chat, false, false), Drive::none},
                                                {header(zeph::SelectTab::chat, false, true), Drive::none},
                                                {header(zeph::SelectTab::friendTab, true, true), Drive::none}});
    sheet.addRow(QStringLiteral("chat rows"), {{sessionRow("10002", QStringLiteral("好友甲"), 0, true, false), Drive::none},
                                               {sessionRow("10003", QStringLiteral("路人乙"), 7, false, false), Drive::none},
                                               {sessionRow("10020", QStringLiteral("自动好友"), 120, false, false), Drive::none}});
    sheet.addRow(QStringLiteral("own row"), {{sessionRow("10001", QStringLiteral("测试用户"), 5, false, true), Drive::none}});
    sheet.addRow(QStringLiteral("friends headers"), {{friendHeaders(0), Drive::none}, {friendHeaders(1), Drive::none},
                                                     {friendHeaders(2), Drive::none}});
    sheet.addRow(QStringLiteral("friend list: empty, no match, rows"),
                 {{friendList(0), Drive::none}, {friendList(1), Drive::none}, {friendList(2), Drive::none}});
    sheet.addRow(QStringLiteral("request rows"), {{friendList(3), Drive::none}});
    sheet.adjustSize();
    sheet.show();
    waitOrTimeout([] { return false; }, 200);
    return sheet.save(out, QStringLiteral("chat_page"));
}

} // namespace gallery
