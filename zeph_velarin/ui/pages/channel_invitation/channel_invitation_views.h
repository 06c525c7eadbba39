#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace zeph {

/// Opens `view` in the basic dialog (350 px, light grey); completes when it closes.
QCoro::Task<> showChannelInvitationDialogWithContent(QWidget *view, QWidget *context);

} // namespace zeph
