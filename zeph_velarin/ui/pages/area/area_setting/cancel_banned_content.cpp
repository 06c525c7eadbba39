#include "ui/pages/area/area_setting/cancel_banned_content.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_setting_banned/area_setting_banned_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

using namespace mute_dialogs_parts;

CancelBannedContent::CancelBannedContent(User user, AreaBloc *area, AreaSettingBannedBloc *banned, QWidget *parent)
    : QWidget(parent)
    , m_user(std::move(user))
    , m_area(area)
    , m_banned(banned)
{
    setObjectName(QStringLiteral("cancelBannedContent"));
    setFixedWidth(kContentWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleText(QStringLiteral("解除封禁")));
    column->addSpacing(19);
    auto *text = paragraph(this);
    const QString name = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(css(app_theme::AppColors::textStandard), escaped(m_user.name));
    setRuns(text, plainRun(QStringLiteral("确定要将“")) + name + plainRun(QStringLiteral("”解除封禁？")));
    column->addWidget(text);
    column->addSpacing(19);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(new ui::BoxedText({.text = QStringLiteral("取消"),
                                      .style = app_theme::AppTextStyle::of(16, 400, kDim),
                                      .height = 22,
                                      .action = [this] { popOf(this); }}));
    row->addSpacing(22);
    row->addWidget(new ui::BoxedText({.text = QStringLiteral("确认解除"),
                                      .style = app_theme::AppTextStyle::of(16, 400, kHighlight),
                                      .height = 22,
                                      .action = [this] { auto sending = confirm(); }}));
    column->addLayout(row);
}

QCoro::Task<> CancelBannedContent::confirm()
{
    if (m_sending || !m_banned || !m_area) {
        co_return;
    }
    m_sending = true;
    QPointer<CancelBannedContent> self(this);
    auto task = m_banned->onAreaBannedCannel(m_user.uid, m_area->state().id);
    const bool lifted = co_await std::move(task);
    if (!self) {
        co_return;
    }
    m_sending = false;
    if (lifted) {
        popOf(this);
    }
}

QCoro::Task<> showCancelBannedDialog(QWidget *context, QPointer<AreaBloc> area, QPointer<AreaSettingBannedBloc> banned,
                                     User member)
{
    if (context == nullptr) {
        co_return;
    }
    ui::DialogRoute *route = ui::openBasicDialog(
        context,
        [=](ui::DialogRoute &) {
            auto *frame = new QWidget;
            auto *layout = new QVBoxLayout(frame);
            layout->setContentsMargins(16, 12, 16, 13);
            layout->addWidget(new CancelBannedContent(member, area, banned));
            return frame;
        },
        ui::BasicDialogOptions{.width = kDialogWidth});
    auto task = ui::awaitRoute(route);
    co_await std::move(task);
}

} // namespace zeph
