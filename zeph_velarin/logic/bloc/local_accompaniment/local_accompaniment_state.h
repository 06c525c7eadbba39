#pragma once

#include "platform/running_programs.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace zeph {


/// One of the music players the source menu always lists, found by its program's file name.
struct FixedMusicPlayer {
    const char *title;
    const char *fileName;
    const char *icon;
};

/// What the local accompaniment plays and offers: the loudness and its mute, the programs that
/// can be sources (full paths), and the playing source ("" while the whole system plays).
struct LocalAccompanimentState {
    double volume = 0.5;
    bool volumeEnabled = true;
    QList<platform::ProcessItem> exeAndTitle;
    QList<platform::ProcessItem> allExeAndTitle;
    bool isPlay = false;
    QString title;
    QString exe;

    /// The three players the menu lists first, by this platform's file names.
    [[nodiscard]] static const std::array<FixedMusicPlayer, 3> &fixedPlayers();
    /// The last component of a path ("C:\\a\\b.exe" and "/usr/bin/b" alike).
    [[nodiscard]] static QString fileNameOf(const QString &path);

    /// The whole system's sound plays.
    [[nodiscard]] bool executedSystem() const { return isPlay && exe.isEmpty(); }
    [[nodiscard]] platform::ProcessItem executedExe() const { return platform::ProcessItem{exe, title, true}; }
    /// The offered programs other than the fixed players (compared by exact file name).
    [[nodiscard]] QList<platform::ProcessItem> excludeFixedItem() const;
    /// The first program of the offered list (or of the full one) whose full path, or file name
    /// when not `byFullPath`, equals `exeOrName`.
    [[nodiscard]] std::optional<platform::ProcessItem> exeIsDetected(const QString &exeOrName, bool byFullPath,
                                                           bool inAll = false) const;

    /// By volume, flag, the lists' paths, the playing flag, title and path.
    friend bool operator==(const LocalAccompanimentState &a, const LocalAccompanimentState &b);
};

} // namespace zeph
