#include "ui/pages/chat/sessions/session_search_empty_result.h"

namespace zeph {

SessionSearchEmptyResult::SessionSearchEmptyResult(QWidget *parent)
    : SessionEmptyView(kPicture, kText, parent)
{
    setObjectName(QStringLiteral("SessionSearchEmptyResult"));
}

} // namespace zeph
