#include "ui/pages/area/area_setting/ownership_transfer_content.h"

#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_owner_operations.h"
#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/area_setting/area_admin_dialogs.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"

namespace zeph {

using namespace mute_dialogs_parts;

OwnershipTransferContent::OwnershipTransferContent(QString areaName, QString phone, QString targetName, QString targetUid,
                                                   AreaBloc &area, AreaSettingMemberBloc *members, MyAreasBloc *myAreas,
                                                   CaptchaRunner captcha, QWidget *parent)
    : SmsConfirmContent(SmsConfirmTexts{.title = QStringLiteral("所有权转让"),
                                        .question = plainRun(QStringLiteral("确定要将")) + strongRun(areaName)
                                                    + plainRun(QStringLiteral("的所有权转让给")) + strongRun(targetName)
                                                    + plainRun(QStringLiteral("?")),
                                        .warning = QStringLiteral("转让后无法撤销!"),
                                        .idleLabel = QStringLiteral("验证码"),
                                        .confirm = QStringLiteral("确认转让")},
                        std::move(phone), area, std::move(captcha), parent)
    , m_areaName(std::move(areaName))
    , m_targetName(std::move(targetName))
    , m_targetUid(std::move(targetUid))
    , m_members(members)
    , m_myAreas(myAreas)
{
    setObjectName(QStringLiteral("ownershipTransferContent"));
}

QCoro::Task<> OwnershipTransferContent::submit(QString code)
{
    if (!m_area) {
        co_return;
    }
    QPointer<OwnershipTransferContent> self(this);
    const AreaOwnerOperations operations(m_area->session().identity(), m_area->areaId());
    auto task = operations.onAreaOwnerTransfer(AreaOwnerTransfer{m_phone, code, m_targetUid});
    const AreaTransferRet answer = co_await std::move(task);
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
    QWidget *window = this->window();
    const QString areaName = m_areaName;
    const QString targetName = m_targetName;
    QPointer<MyAreasBloc> myAreas = m_myAreas;
    QPointer<AreaSettingMemberBloc> members = m_members;
    QPointer<AreaBloc> area = m_area;
    popOf(this);
    if (myAreas && !myAreas->isClosed()) {
        myAreas->add(MyAreasFetchAreaList{});
    }
    if (members && !members->isClosed()) {
        members->add(AreaSettingMemberSearch{QString(), {}});
    }
    // The own level and keys change with the transfer: the settings menu follows the area's info.
    if (area && !area->isClosed()) {
        area->add(AreaGetAreaInfo{});
    }
    showOwnershipTransferResultDialog(window, areaName, targetName);
}

} // namespace zeph
