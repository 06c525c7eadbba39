#include "ui/pages/area/area_setting/area_deleting_content.h"

#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_owner_operations.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/area_setting/area_admin_dialogs.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"

namespace zeph {

using namespace mute_dialogs_parts;

AreaDeletingContent::AreaDeletingContent(QString areaName, QString phone, AreaBloc &area, NavBloc *nav, MyAreasBloc *myAreas,
                                         CaptchaRunner captcha, QWidget *parent)
    : SmsConfirmContent(SmsConfirmTexts{.title = QStringLiteral("删除域"),
                                        .titleInRed = true,
                                        .question = plainRun(QStringLiteral("你确认要删除")) + strongRun(areaName)
                                                    + plainRun(QStringLiteral("吗？")),
                                        .warning = QStringLiteral("删除后无法恢复"),
                                        .idleLabel = QStringLiteral("请输入验证码"),
                                        .confirm = QStringLiteral("删除域"),
                                        .confirmDanger = true},
                        std::move(phone), area, std::move(captcha), parent)
    , m_areaName(std::move(areaName))
    , m_nav(nav)
    , m_myAreas(myAreas)
{
    setObjectName(QStringLiteral("areaDeletingContent"));
}

QCoro::Task<> AreaDeletingContent::submit(QString code)
{
    if (!m_area) {
        co_return;
    }
    QPointer<AreaDeletingContent> self(this);
    const QString areaId = m_area->areaId();
    const AreaOwnerOperations operations(m_area->session().identity(), areaId);
    auto task = operations.onAreaDeleting(AreaDeleting{m_phone, code});
    const AreaDeletingRet answer = co_await std::move(task);
    if (!self) {
        co_return;
    }
    if (!answer.success) {
        sms().add(SmsCodeErrorMessage{answer.message});
        co_return;
    }
    if (!answer.message.isEmpty()) {
        ToastService::success(answer.message);
    }
    if (m_myAreas && !m_myAreas->isClosed()) {
        m_myAreas->add(MyAreaHasAreaQuit{areaId});
    }
    // The result shows over the window once this dialog is gone.
    QWidget *window = this->window();
    const QString name = m_areaName;
    NavBloc *nav = m_nav;
    popOf(this);
    showAreaDeletedResultDialog(window, name, nav);
}

} // namespace zeph
