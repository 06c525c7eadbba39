#pragma once

#include "platform/running_programs.h"

#include <QList>

#include <variant>

namespace zeph {

struct LocalAccompanimentInit {
    friend bool operator==(const LocalAccompanimentInit &, const LocalAccompanimentInit &) = default;
};
/// `save` writes the loudness and flag to the user's store (a drag's end, a toggle).
struct LocalAccompanimentSetSystemAudioLoopbackVolume {
    double volume = 1.0;
    bool save = false;
    bool volumeEnabled = true;
    friend bool operator==(const LocalAccompanimentSetSystemAudioLoopbackVolume &,
                           const LocalAccompanimentSetSystemAudioLoopbackVolume &) = default;
};
/// Plays `item` ("" as its path: the whole system's sound).
struct LocalAccompanimentStartSystemAudioLoopback {
    platform::ProcessItem item;
    friend bool operator==(const LocalAccompanimentStartSystemAudioLoopback &,
                           const LocalAccompanimentStartSystemAudioLoopback &) = default;
};
struct LocalAccompanimentStopSystemAudioLoopback {
    friend bool operator==(const LocalAccompanimentStopSystemAudioLoopback &,
                           const LocalAccompanimentStopSystemAudioLoopback &) = default;
};
/// A fresh program listing: the offered programs and every titled one, with full paths.
struct LocalAccompanimentTitleAndExeChanged {
    QList<platform::ProcessItem> exeAndTitle;
    QList<platform::ProcessItem> allExeAndTitle;
    friend bool operator==(const LocalAccompanimentTitleAndExeChanged &,
                           const LocalAccompanimentTitleAndExeChanged &) = default;
};

using LocalAccompanimentEvent =
    std::variant<LocalAccompanimentInit, LocalAccompanimentSetSystemAudioLoopbackVolume, LocalAccompanimentStartSystemAudioLoopback,
                 LocalAccompanimentStopSystemAudioLoopback, LocalAccompanimentTitleAndExeChanged>;

} // namespace zeph
