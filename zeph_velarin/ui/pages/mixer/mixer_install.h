#pragma once

#include "ui/pages/mixer/mixer_context.h"

class QWidget;

namespace zeph {

class MainBlocsProvider;

/// The voice views' context from the main window's holder tree: its mixer (none while the
/// mixer row is empty), navigation and areas.
[[nodiscard]] MixerContext mixerContextOf(MainBlocsProvider &provider);

/// The strip for the main window; null while the tree has no mixer.
[[nodiscard]] QWidget *buildMixer(MainBlocsProvider &provider);

} // namespace zeph
