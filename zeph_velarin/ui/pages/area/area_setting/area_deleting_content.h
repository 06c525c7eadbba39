#pragma once

#include "ui/pages/area/area_setting/sms_confirm_content.h"

namespace zeph {

class MyAreasBloc;
class NavBloc;

/// The owner's confirmation of deleting the area with an SMS code. On success it shows the
/// server's message, tells the list of areas that the area is gone, closes and shows
/// `AreaDeletedSuccess`; otherwise the message shows above the code input.
class AreaDeletingContent final : public SmsConfirmContent {
    Q_OBJECT
public:
    AreaDeletingContent(QString areaName, QString phone, AreaBloc &area, NavBloc *nav, MyAreasBloc *myAreas,
                        CaptchaRunner captcha = {}, QWidget *parent = nullptr);

protected:
    QCoro::Task<> submit(QString code) override;

private:
    QString m_areaName;
    QPointer<NavBloc> m_nav;
    QPointer<MyAreasBloc> m_myAreas;
};

} // namespace zeph
