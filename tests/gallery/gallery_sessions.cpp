#include "gallery_sessions.h"

#include "gallery_sheet.h"

#include "select/context_menu_mixin.h"
#include "ui/pages/chat/sessions/session_empty_result.h"
#include "ui/pages/chat/sessions/session_search_empty_result.h"
#include "ui/pages/chat/sessions/session_rows.h"

#include <QApplication>
#include <QDeadlineTimer>

namespace gallery {

namespace {

using zeph::SessionMenuFacts;

QWidget *sessionsSized(QWidget *widget, int width, int height)
{
    widget->setFixedSize(width, height);
    return widget;
}

SessionMenuFacts facts(bool isFriend, bool isBlocked, bool mute)
{
    SessionMenuFacts made;
    made.user.uid = QStringLiteral("10002");
    made.user.name = QStringLiteral("路人甲");
    made.session.id = QStringLiteral("s1");
    made.session.uid = made.user.uid;
    made.session.mute = mute;
    made.isFriend = isFriend;
    made.isBlocked = isBlocked;
    made.areas = {{QStringLiteral("a1"), QStringLiteral("测试域")}};
    return made;
}

} // namespace

bool sessionsSheet(const QString &out)
{
    GallerySheet sheet(QStringLiteral("Session list 私信列表"), {QStringLiteral("view")});
    sheet.addRow(QStringLiteral("no chat"), {{sessionsSized(new zeph::SessionEmptyResult, 260, 320), Drive::none}});
    sheet.addRow(QStringLiteral("no result"), {{sessionsSized(new zeph::SessionSearchEmptyResult, 260, 320), Drive::none}});
    const std::pair<QString, SessionMenuFacts> menus[] = {
        {QStringLiteral("menu: friend"), facts(true, false, false)},
        {QStringLiteral("menu: stranger, muted"), facts(false, false, true)},
        {QStringLiteral("menu: blocked"), facts(false, true, false)},
    };
    QList<QWidget *> boxes;
    for (const auto &menu : menus) {
        boxes << sessionsSized(new QWidget, 260, 340);
        sheet.addRow(menu.first, {{boxes.last(), Drive::none}});
    }
    sheet.adjustSize();
    sheet.show();
    QApplication::processEvents();
    std::vector<select_ui::ContextMenuMixin *> shown;
    for (int i = 0; i < boxes.size(); ++i) {
        auto *menu = new select_ui::ContextMenuMixin(boxes[i]);
        menu->showContextMenu(QPointF(boxes[i]->mapTo(&sheet, QPoint(0, 0))), zeph::sessionMenuEntries(menus[i].second, {}));
        shown.push_back(menu);
    }
    const auto until = QDeadlineTimer(300);
    while (!until.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const bool ok = sheet.save(out, QStringLiteral("sessions"));
    for (select_ui::ContextMenuMixin *menu : shown) {
        menu->dismissMenu();
    }
    return ok;
}

} // namespace gallery
