#include "ui/pages/mixer/mixer_setting_panel_mixin.h"

#include "ui/dialogs/dialog_presenters.h"
#include "ui/pages/mixer/mixer_setting_panel.h"

#include <QPointer>

namespace zeph {

void MixerSettingPanelMixin::showMixerPanel(QWidget *context, const MixerContext &mixer)
{
    if (mixer.floating()) {
        return;
    }
    auto shown = ui::showPositionedDialog( // started, not awaited
        context, [mixer](ui::DialogRoute &route) -> QWidget * {
            QPointer<ui::DialogRoute> target(&route);
            return new MixerSettingPanel(mixer, [target] {
                if (target) {
                    target->pop();
                }
            });
        });
}

} // namespace zeph
