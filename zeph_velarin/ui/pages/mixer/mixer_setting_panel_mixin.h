#pragma once

#include "ui/pages/mixer/mixer_context.h"

class QWidget;

namespace zeph {

/// Opens the mixer setting panel for the strip.
namespace MixerSettingPanelMixin {

/// The panel 162 px from the window's left and 70 px from its top over a transparent barrier;
/// a click outside closes it. Nothing while the floating voice window shows.
void showMixerPanel(QWidget *context, const MixerContext &mixer);

} // namespace MixerSettingPanelMixin

} // namespace zeph
