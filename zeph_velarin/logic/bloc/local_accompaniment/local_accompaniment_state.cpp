#include "logic/bloc/local_accompaniment/local_accompaniment_state.h"

namespace zeph {
namespace {

bool samePaths(const QList<platform::ProcessItem> &a, const QList<platform::ProcessItem> &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].exe != b[i].exe) {
            return false;
        }
    }
    return true;
}

} // namespace

const std::array<FixedMusicPlayer, 3> &LocalAccompanimentState::fixedPlayers()
{
    // The program list names programs by their file names: with ".exe" on Windows, bare here.
#ifdef Q_OS_WIN
    static const std::array<FixedMusicPlayer, 3> players{{
        {"网易云音乐", "cloudmusic.exe", "assets/vectors/area/netease_music.svg"},
        {"QQ音乐", "QQMusic.exe", "assets/vectors/area/qq_music.svg"},
        {"酷狗音乐", "KuGou.exe", "assets/vectors/area/kugou_music.svg"},
    }};
#else
    static const std::array<FixedMusicPlayer, 3> players{{
        {"网易云音乐", "cloudmusic", "assets/vectors/area/netease_music.svg"},
        {"QQ音乐", "QQMusic", "assets/vectors/area/qq_music.svg"},
        {"酷狗音乐", "KuGou", "assets/vectors/area/kugou_music.svg"},
    }};
#endif
    return players;
}

QString LocalAccompanimentState::fileNameOf(const QString &path)
{
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

QList<platform::ProcessItem> LocalAccompanimentState::excludeFixedItem() const
{
    QList<platform::ProcessItem> rest;
    for (const platform::ProcessItem &item : exeAndTitle) {
        const QString name = fileNameOf(item.exe);
        bool fixed = false;
        for (const FixedMusicPlayer &player : fixedPlayers()) {
            fixed = fixed || name == QLatin1String(player.fileName);
        }
        if (!fixed) {
            rest.append(item);
        }
    }
    return rest;
}

std::optional<platform::ProcessItem> LocalAccompanimentState::exeIsDetected(const QString &exeOrName, bool byFullPath, bool inAll) const
{
    const QList<platform::ProcessItem> &list = inAll ? allExeAndTitle : exeAndTitle;
    for (const platform::ProcessItem &item : list) {
        if ((byFullPath ? item.exe : fileNameOf(item.exe)) == exeOrName) {
            return item;
        }
    }
    return std::nullopt;
}

bool operator==(const LocalAccompanimentState &a, const LocalAccompanimentState &b)
{
    return a.volume == b.volume && a.volumeEnabled == b.volumeEnabled && samePaths(a.exeAndTitle, b.exeAndTitle)
           && samePaths(a.allExeAndTitle, b.allExeAndTitle) && a.isPlay == b.isPlay && a.title == b.title && a.exe == b.exe;
}

} // namespace zeph
