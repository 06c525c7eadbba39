#include "ui/pages/mixer/mixer_setting_panel_mixin.h"

#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/overlay/escape_closer.h"
#include "ui/pages/mixer/mixer_setting_panel.h"

#include <QPointer>

namespace zeph {

void MixerSettingPanelMixin::showMixerPanel(QWidget *context, const MixerContext &mixer)
{
    if (mixer.floating()) {
        return;
    }
    auto shown = ui::showPositionedDialog( // started, not awaited
        context, [mixer, window = QPointer<QWidget>(context)](ui::DialogRoute &route) -> QWidget * {
            QPointer<ui::DialogRoute> target(&route);
            const auto close = [target] {
                if (target) {
                    target->pop();
                }
            };
            auto *panel = new MixerSettingPanel(mixer, close);
            // Escape reaches the panel wherever the focus was when the right button opened it.
            if (window) {
                new ui::EscapeCloser(window, close, panel);
            }
            return panel;
        });
}

} // namespace zeph
