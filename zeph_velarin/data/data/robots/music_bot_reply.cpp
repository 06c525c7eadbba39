#include "data/data/robots/music_bot_reply.h"

namespace zeph {

using json_qt::Json;

Json MusicBotCommandResponse::toJson() const
{
    return Json{{"command", command}, {"commandId", commandId}, {"commandResponseData", data}};
}

std::optional<MusicBotCommandResponse> MusicBotCommandResponse::decode(const QByteArray &line)
{
    const auto parsed = json_qt::parse(line);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    const auto id = parsed->find("commandId");
    if (id == parsed->end() || !id->is_string()) {
        return std::nullopt;
    }
    MusicBotCommandResponse response;
    response.commandId = id->get<QString>();
    if (const auto command = parsed->find("command"); command != parsed->end()) {
        if (!command->is_string()) {
            return std::nullopt;
        }
        response.command = command->get<QString>();
    }
    if (const auto data = parsed->find("commandResponseData"); data != parsed->end()) {
        if (!data->is_object()) {
            return std::nullopt;
        }
        response.data = *data;
    }
    return response;
}

QList<QByteArray> MusicBotReplyReader::feed(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            break;
        }
        QByteArray line = m_pending.isEmpty() ? bytes.mid(start, end - start)
                                              : std::exchange(m_pending, {}) + bytes.mid(start, end - start);
        line = line.trimmed();
        if (!line.isEmpty()) {
            lines.append(std::move(line));
        }
        start = end + 1;
    }
    if (start < bytes.size()) {
        m_pending.append(bytes.constData() + start, bytes.size() - start);
        if (m_pending.size() > kMaxLine) {
            m_pending.clear();
            m_overflowed = true;
        }
    }
    return lines;
}

void MusicBotReplyReader::clear()
{
    m_pending.clear();
    m_overflowed = false;
}

Json maskedForLog(Json value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() == "userSig" || it.key() == "playToken") {
                it.value() = "***";
            } else {
                it.value() = maskedForLog(std::move(it.value()));
            }
        }
    } else if (value.is_array()) {
        for (auto &item : value) {
            item = maskedForLog(std::move(item));
        }
    }
    return value;
}

} // namespace zeph
