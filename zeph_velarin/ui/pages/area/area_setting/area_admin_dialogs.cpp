#include "ui/pages/area/area_setting/area_admin_dialogs.h"

#include "logic/bloc/nav/nav_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"
#include "uikit/boxed_rows/boxed_icon.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace zeph {

using namespace mute_dialogs_parts;

namespace {

QWidget *framed(QWidget *content)
{
    auto *frame = new QWidget;
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    layout->addWidget(content);
    return frame;
}

ui::BoxedText *okButton(QWidget *content, std::function<void()> then)
{
    auto *ok = new ui::BoxedText({.text = QStringLiteral("确定"),
                                  .style = app_theme::AppTextStyle::of(16, 400, kHighlight),
                                  .height = 22,
                                  .action = [content, then = std::move(then)] {
                                      popOf(content);
                                      if (then) {
                                          then();
                                      }
                                  }});
    ok->setObjectName(QStringLiteral("resultOk"));
    return ok;
}

QWidget *resultContent(const QString &objectName, const QString &title, const QString &runs, QWidget *extra,
                       std::function<void()> then)
{
    auto *content = new QWidget;
    content->setObjectName(objectName);
    content->setFixedWidth(kContentWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleText(title));
    column->addSpacing(14);
    auto *text = paragraph(content);
    setRuns(text, runs);
    column->addWidget(text);
    if (extra != nullptr) {
        column->addSpacing(8);
        column->addWidget(extra);
    }
    column->addSpacing(20);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(okButton(content, std::move(then)));
    column->addLayout(row);
    return content;
}

} // namespace

ui::DialogRoute *showAreaDeletingDialog(QWidget *context, std::function<QWidget *()> build)
{
    if (context == nullptr) {
        return nullptr;
    }
    return ui::openBasicDialog(
        context, [build = std::move(build)](ui::DialogRoute &) { return framed(build()); },
        ui::BasicDialogOptions{.barrierDismissible = true, .width = kDialogWidth});
}

ui::DialogRoute *showAreaDeletedResultDialog(QWidget *context, const QString &areaName, NavBloc *nav)
{
    QPointer<NavBloc> navigation(nav);
    return showAreaDeletingDialog(context, [areaName, navigation] {
        return resultContent(QStringLiteral("areaDeletedSuccess"), QStringLiteral("删除成功"),
                             strongRun(areaName) + plainRun(QStringLiteral("已被删除")), nullptr, [navigation] {
                                 if (navigation && !navigation->isClosed()) {
                                     navigation->add(NavChanged{QStringLiteral("/discovery")});
                                 }
                             });
    });
}

ui::DialogRoute *showOwnershipTransferResultDialog(QWidget *context, const QString &areaName, const QString &targetName)
{
    return showAreaDeletingDialog(context, [areaName, targetName] {
        auto *role = new QWidget;
        auto *row = new QHBoxLayout(role);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addWidget(new ui::BoxedIcon({.source = QStringLiteral("assets/vectors/area/icon_senior_admin.svg"), .size = 16}));
        row->addWidget(new ui::FixedText({.text = QStringLiteral("高级管理员"),
                                          .style = app_theme::AppTextStyle::of(14, 500, kHighlight),
                                          .height = 20}));
        row->addStretch(1);
        return resultContent(QStringLiteral("ownershipTransferSucceed"), QStringLiteral("所有权转让成功"),
                             strongRun(areaName) + plainRun(QStringLiteral("的所有权现在属于")) + strongRun(targetName)
                                 + plainRun(QStringLiteral("\n你的身份组变为：")),
                             role, {});
    });
}

} // namespace zeph
