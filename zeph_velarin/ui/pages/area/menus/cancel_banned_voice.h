#pragma once

#include "data/models/user.h"
#include "ui/pages/area/menus/cancel_mute_dialog.h"

#include <QWidget>

namespace zeph {

class AreaBloc;

class CancelBannedVoice final : public CancelMuteDialog {
    Q_OBJECT
public:
    CancelBannedVoice(User member, AreaBloc *bloc, BanEndsLookup lookup, QWidget *parent = nullptr)
        : CancelMuteDialog(Kind::voice, std::move(member), bloc, std::move(lookup), parent)
    {
    }
};

} // namespace zeph
