#pragma once

#include "ui/pages/mixer/mixer_context.h"

class QWidget;

namespace zeph {

class ImageSource;
class MainBlocsProvider;
class UserSource;

/// The voice views' context from the main window's holder tree: its mixer (none while the
/// mixer row is empty), navigation and areas.
[[nodiscard]] MixerContext mixerContextOf(MainBlocsProvider &provider);

/// The strip for the main window, showing people and pictures from `users` and `images`; null
/// while the tree has no mixer.
[[nodiscard]] QWidget *buildMixer(MainBlocsProvider &provider, UserSource &users, ImageSource &images);

} // namespace zeph
