#pragma once

#include "data/models/user.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace zeph {

class AreaBloc;
class AreaSettingBannedBloc;

/// Confirms lifting a member's ban from the ban list: "确认解除" closes the dialog once the
/// server agreed (the list reloads with its search text); a refusal keeps it open.
class CancelBannedContent final : public QWidget {
    Q_OBJECT
public:
    CancelBannedContent(User user, AreaBloc *area, AreaSettingBannedBloc *banned, QWidget *parent = nullptr);

    QCoro::Task<> confirm();
    [[nodiscard]] bool isSending() const { return m_sending; }

private:
    User m_user;
    QPointer<AreaBloc> m_area;
    QPointer<AreaSettingBannedBloc> m_banned;
    bool m_sending = false;
};

/// Opens the dialog over `context`; completes when it closes.
QCoro::Task<> showCancelBannedDialog(QWidget *context, QPointer<AreaBloc> area, QPointer<AreaSettingBannedBloc> banned,
                                     User member);

} // namespace zeph
