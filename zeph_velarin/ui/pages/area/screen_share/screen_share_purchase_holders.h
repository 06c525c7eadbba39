#pragma once

#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"
#include "logic/bloc/user/current_user_source.h"

#include <QPointer>

namespace zeph {

/// The holders the purchase dialogs talk to; the anchors hand theirs down.
struct ScreenSharePurchaseHolders {
    QPointer<ScreenSharePurchaseBloc> purchase;
    QPointer<ScreenShareBloc> share;
    QPointer<CurrentUserSource> user;
};

} // namespace zeph
