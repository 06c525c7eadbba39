#pragma once

#include "ui/pages/area/area_setting/sms_confirm_content.h"

namespace zeph {

class AreaSettingMemberBloc;
class MyAreasBloc;

/// The owner's confirmation of handing the area to another member with an SMS code. On success
/// it closes, has the areas and the members page reload and shows `OwnershipTransferSucceed`.
class OwnershipTransferContent final : public SmsConfirmContent {
    Q_OBJECT
public:
    OwnershipTransferContent(QString areaName, QString phone, QString targetName, QString targetUid, AreaBloc &area,
                             AreaSettingMemberBloc *members, MyAreasBloc *myAreas, CaptchaRunner captcha = {},
                             QWidget *parent = nullptr);

protected:
    QCoro::Task<> submit(QString code) override;

private:
    QString m_areaName;
    QString m_targetName;
    QString m_targetUid;
    QPointer<AreaSettingMemberBloc> m_members;
    QPointer<MyAreasBloc> m_myAreas;
};

} // namespace zeph
