#pragma once

#include "data/models/user.h"
#include "uikit/value_controls/slider_with_buttons.h"
#include "ui/pages/area/menus/mute_dialog.h"

#include <QWidget>

namespace zeph {

class AreaBloc;

/// "静音": the voice mute dialog.
class BannedVoice final : public MuteDialog {
    Q_OBJECT
public:
    BannedVoice(User member, QList<ui::SliderValue> choices, AreaBloc *bloc, QWidget *parent = nullptr)
        : MuteDialog(Kind::voice, std::move(member), std::move(choices), bloc, parent)
    {
    }
};

} // namespace zeph
