#pragma once

#include "json_qt/json_qt.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

/// The local music bot program as the providers drive it. The program and its protocol come
/// with the voice rooms; until then `NoMusicBot` stands in (no program runs).
class MusicBotOperate {
public:
    using PrepareCallback = std::function<void(const json_qt::Json &response)>;

    virtual ~MusicBotOperate() = default;
    [[nodiscard]] virtual bool isMusicBotWorking() const = 0;
    virtual void playMusic() = 0;
    virtual void pauseMusic() = 0;
    /// Leaves the room when in one, then ends the program.
    virtual QCoro::Task<> quitRoomAndKillBot() = 0;
    /// Starts the program when needed and preloads the song; `callback` gets the answer once.
    virtual void prepareMusic(const QString &playToken, PrepareCallback callback, const QString &songId) = 0;
    /// For the signed-in requester: the bot joins the room and plays; otherwise the local bot ends.
    virtual QCoro::Task<> createMusic(QString requesterUid, QString playToken, QString roomId, QString songId) = 0;
};

/// No bot program on this machine: nothing runs; a preload is answered at once with
/// {"status": "PREPARE_FAILED"}.
class NoMusicBot final : public MusicBotOperate {
public:
    [[nodiscard]] bool isMusicBotWorking() const override { return false; }
    void playMusic() override {}
    void pauseMusic() override {}
    QCoro::Task<> quitRoomAndKillBot() override { co_return; }
    void prepareMusic(const QString &, PrepareCallback callback, const QString &) override
    {
        if (callback) {
            callback(json_qt::Json{{"status", "PREPARE_FAILED"}});
        }
    }
    QCoro::Task<> createMusic(QString, QString, QString, QString) override { co_return; }
};

} // namespace zeph
