#pragma once

#include "json_qt/json_qt.h"

#include <QObject>
#include <QSet>
#include <QString>

namespace rtc_standin {
class TrtcSdk;
}

namespace music_bot {

/// Test behaviours, chosen by the comma-separated switch WENDRO_MUSIC_BOT_MODE.
struct Modes {
    bool fail = false;       ///< every reply carries "status" "failed"
    bool delay = false;      ///< replies wait WENDRO_MUSIC_BOT_DELAY_MS (default 1000) first
    bool garbage = false;    ///< the first reply is a line that is not JSON
    bool split = false;      ///< each reply is written in two pieces, flushed apart
    bool doubled = false;    ///< replies are held and written two in one piece
    bool ignoreExit = false; ///< "exitRoom" gets no reply
    bool crash = false;      ///< the first command aborts the program
    int delayMs = 1000;
    [[nodiscard]] static Modes fromEnvironment();
};

/// One command object per input line, one reply line per command on standard output.
class MusicBotProgram final : public QObject {
    Q_OBJECT

public:
    explicit MusicBotProgram(Modes modes, QObject *parent = nullptr);
    ~MusicBotProgram() override;

    /// Handles one input line.
    void handleLine(const QByteArray &line);

private:
    void reply(const QString &command, const QString &commandId, json_qt::Json data);
    void write(const QByteArray &bytes);
    void enterRoom(const QString &commandId, const json_qt::Json &data);
    void preload(const QString &commandId, const json_qt::Json &data);
    void play(const QString &commandId);
    void exitRoom(const QString &commandId);
    void startAudioIfWanted();

    Modes m_modes;
    rtc_standin::TrtcSdk *m_sdk = nullptr;
    QByteArray m_held;
    bool m_garbageSent = false;
    bool m_playing = false;
    bool m_wantPlay = false;
    bool m_entered = false;
    qint64 m_lineReceivedAt = 0; ///< when the line being answered arrived (ms since the epoch)
};

} // namespace music_bot
