#pragma once

#include "data/models/user.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

namespace zeph {

class AreaBloc;

/// Confirms banning a member from the area: "确认封禁" asks the area's holder to ban and closes
/// the dialog with the outcome once answered (true only when the ban succeeded); "取消" closes
/// it with false.
class Banned final : public QWidget {
    Q_OBJECT
public:
    Banned(User user, AreaBloc *area, QWidget *parent = nullptr);

    /// "确认封禁"; a second press while the first waits does nothing.
    QCoro::Task<> confirm();
    [[nodiscard]] bool isSending() const { return m_sending; }
    [[nodiscard]] QLabel *text() const { return m_text; }

private:
    User m_user;
    QPointer<AreaBloc> m_area;
    QLabel *m_text = nullptr;
    bool m_sending = false;
};

/// Shows `Banned` for `member` over `context`; true only when the member was banned.
QCoro::Task<bool> showBannedDialog(QWidget *context, QPointer<AreaBloc> area, User member);

} // namespace zeph
