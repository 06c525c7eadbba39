#pragma once

#include "data/models/user.h"
#include "ui/pages/area/menus/cancel_mute_dialog.h"

#include <QWidget>

namespace zeph {

class AreaBloc;

class CancelBannedPost final : public CancelMuteDialog {
    Q_OBJECT
public:
    CancelBannedPost(User member, AreaBloc *bloc, BanEndsLookup lookup, QWidget *parent = nullptr)
        : CancelMuteDialog(Kind::text, std::move(member), bloc, std::move(lookup), parent)
    {
    }
};

} // namespace zeph
