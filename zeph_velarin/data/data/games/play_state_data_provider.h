#pragma once

#include "data/models/game_item.h"
#include "json_qt/json_qt.h"
#include "platform/running_programs.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace zeph {

/// One known game of the service's white list.
struct GameWhiteListItem {
    QString id;
    QString cnName;
    QString name;
    QStringList windows;
    QStringList exesLow;
    QString icon;
    bool isAutoMatch = false;

    /// Every value turned into text where the list holds texts; absent keys give the defaults.
    [[nodiscard]] static GameWhiteListItem fromJson(const json_qt::Json &map);
    friend bool operator==(const GameWhiteListItem &, const GameWhiteListItem &) = default;
};

/// The playing state shown next to the user's name: the service's game white list (downloaded
/// once per list address and kept on disk), matching the running programs against it, the
/// user's custom entries and the saved choice.
class PlayStateDataProvider {
public:
    [[nodiscard]] static PlayStateDataProvider &instance();

    /// Loads the list named by the server setting "gameJson" (nothing while it is empty). False
    /// when it could not be had; a cached file that cannot be read as a list is deleted so the
    /// next load fetches it again. The held list stays as it was on failure.
    QCoro::Task<bool> getWhiteList();
    /// One candidate per running program, matched by executable first, then by window title.
    [[nodiscard]] QList<GameItem> getExeAndTitleMatchWhiteList();
    [[nodiscard]] QList<GameItem> matchPrograms(const QList<platform::RunningProgram> &programs) const;
    /// Whether a window is one of the listed games: an entry's window titles hold the
    /// lower-cased title, or its program names hold the file name as it is.
    [[nodiscard]] bool isWhiteListed(const QString &title, const QString &fileName) const;

    QCoro::Task<QList<GameItem>> getCustomGame();
    QCoro::Task<bool> addCustomGame(QString name);
    QCoro::Task<bool> deleteCustomGame(QString id);
    QCoro::Task<bool> savePlayingState(QString name, std::optional<QString> gameId, std::optional<QString> customId);

    [[nodiscard]] const QList<GameWhiteListItem> &whiteList() const { return m_games; }
    void setWhiteList(QList<GameWhiteListItem> games);
    /// The cache file of a list address: <sandbox>/<stable 64-bit hash in decimal>.json.
    [[nodiscard]] static QString whiteListPath(const QString &address);
    [[nodiscard]] static quint64 stableHash(const QString &text);

    void setRunningProgramsForTest(std::unique_ptr<platform::RunningPrograms> programs);
    /// Test-only: the list address used instead of the server setting.
    void setAddressForTest(std::optional<QString> address) { m_testAddress = std::move(address); }

private:
    PlayStateDataProvider();

    QList<GameWhiteListItem> m_games;
    // Lookups rebuilt with the list: first game per exact executable entry and per lower-case
    // window title, and every text that follows a "/" in an entry (sorted, with its game) so the
    // "/<name>" test is a range search instead of a scan of every entry.
    QHash<QString, qsizetype> m_exactExe;
    QHash<QString, qsizetype> m_titles;
    QList<QPair<QString, qsizetype>> m_afterSlash;
    QSet<QString> m_listedWindows; // window titles exactly as listed
    std::unique_ptr<platform::RunningPrograms> m_programs;
    std::optional<QString> m_testAddress;
};

} // namespace zeph
