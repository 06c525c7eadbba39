#include "gallery_friend_actions.h"

#include "gallery_sheet.h"

#include "app_theme/theme_data_helper.h"
#include "uikit/dialogs/basic_dialog.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "ui/pages/chat/friend_actions/emphasized_text.h"
#include "ui/pages/chat/friend_actions/friend_list_actions.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace gallery {

namespace {

using zeph::FriendListActions;

// The dialog as `requestConfirm` opens it, over a placeholder page, grabbed once settled.
QLabel *confirmation(FriendListActions::Confirmed action, const QString &addText)
{
    QWidget window;
    app_theme::ThemeDataHelper::installAppTheme(&window);
    window.resize(760, 400);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFF2B2B2B));
    window.setPalette(palette);
    auto *page = new QLabel(QStringLiteral("  域成员 …"), &window);
    page->setGeometry(0, 40, 760, 40);
    window.show();
    zeph::User user;
    user.uid = QStringLiteral("10003");
    user.name = QStringLiteral("路人乙");
    const auto question = FriendListActions::confirmationFor(action, user, addText);
    ui::DialogRoute *route = ui::openBasicDialog(&window, [&](ui::DialogRoute &) -> QWidget * {
        auto *inset = new QWidget;
        auto *layout = new QVBoxLayout(inset);
        layout->setContentsMargins(16, 12, 16, 13);
        layout->addWidget(new ui::ConfirmWidget({.title = question.title,
                                                 .waring = question.waring,
                                                 .content = new zeph::EmphasizedText(question.prefix, question.emphasized, question.suffix),
                                                 .confirmText = question.okText}));
        return inset;
    }, {.width = ui::widthOf(ui::DialogWidth::mini)});
    QApplication::processEvents();
    for (auto *wrapper : window.findChildren<ui::DialogAnimationWrapper *>()) {
        wrapper->skipToEnd();
    }
    QApplication::processEvents();
    auto *label = new QLabel;
    label->setPixmap(window.grab());
    if (route) {
        route->pop();
    }
    return label;
}

} // namespace

bool friendActionsSheet(const QString &out)
{
    using C = FriendListActions::Confirmed;
    GallerySheet sheet("Friend actions 好友操作确认", {""});
    sheet.addWide("addBlocked", confirmation(C::block, {}));
    sheet.addWide("addBlocked (request row)", confirmation(C::block, FriendListActions::kRequestBlockNote));
    sheet.addWide("removeFriend (waring)", confirmation(C::removeFriend, {}));
    sheet.addWide("removeBlocked", confirmation(C::unblock, {}));
    return sheet.save(out, "friend_actions");
}

} // namespace gallery
