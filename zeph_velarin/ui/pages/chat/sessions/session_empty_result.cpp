#include "ui/pages/chat/sessions/session_empty_result.h"

namespace zeph {

SessionEmptyResult::SessionEmptyResult(QWidget *parent)
    : SessionEmptyView(kPicture, kText, parent)
{
    setObjectName(QStringLiteral("SessionEmptyResult"));
}

} // namespace zeph
