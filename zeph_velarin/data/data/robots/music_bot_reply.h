#pragma once

#include "json_qt/json_qt.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// One reply of the music bot: {"command", "commandId", "commandResponseData"}.
struct MusicBotCommandResponse {
    QString command;   ///< "" when absent
    QString commandId; ///< required
    json_qt::Json data = json_qt::Json::object();

    [[nodiscard]] bool isSuccess() const { return json_qt::textOr(data, "status") == QLatin1String("success"); }
    [[nodiscard]] bool isEnterRoom() const { return command == QLatin1String("enterRoom"); }
    [[nodiscard]] bool isExitRoom() const { return command == QLatin1String("exitRoom"); }
    [[nodiscard]] json_qt::Json toJson() const;

    /// None unless the line is one JSON object with a text "commandId"; "command" must be text
    /// and "commandResponseData" an object when present.
    [[nodiscard]] static std::optional<MusicBotCommandResponse> decode(const QByteArray &line);
};

/// Splits the bot's output into lines, whatever pieces it arrives in: a reply split across
/// reads waits for its end, two replies in one read come out as two lines.
class MusicBotReplyReader {
public:
    /// A line longer than this is not a reply: the reader reports an overflow.
    static constexpr qsizetype kMaxLine = 1 << 20;

    /// The complete lines in `bytes` and what came before it, trimmed, empty ones left out.
    [[nodiscard]] QList<QByteArray> feed(const QByteArray &bytes);
    /// The unfinished line grew past kMaxLine; what was held is dropped.
    [[nodiscard]] bool overflowed() const { return m_overflowed; }
    [[nodiscard]] qsizetype pending() const { return m_pending.size(); }
    void clear();

private:
    QByteArray m_pending;
    bool m_overflowed = false;
};

/// Masks the secrets of a command or reply before it is logged ("userSig", "playToken").
[[nodiscard]] json_qt::Json maskedForLog(json_qt::Json value);

} // namespace zeph
