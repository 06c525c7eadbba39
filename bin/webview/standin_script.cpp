#include "standin_script.h"

#include <QStringList>

namespace standin {

StandinScript StandinScript::parse(const QString &text)
{
    StandinScript script;
    for (const auto &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = entry.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = entry.section(QLatin1Char('='), 1).trimmed();
        const int number = value.toInt();
        if (key == QLatin1String("listen_delay_ms")) {
            script.listenDelayMs = number;
        } else if (key == QLatin1String("no_listen")) {
            script.noListen = true;
        } else if (key == QLatin1String("hello_delay_ms")) {
            script.helloDelayMs = number;
        } else if (key == QLatin1String("no_token")) {
            script.noToken = true;
        } else if (key == QLatin1String("reply_delay_ms")) {
            script.replyDelayMs = number;
        } else if (key == QLatin1String("split")) {
            script.splitLines = true;
        } else if (key == QLatin1String("pair")) {
            script.pairLines = true;
        } else if (key == QLatin1String("bad")) {
            script.badMessages = true;
        } else if (key == QLatin1String("exit_after_ms")) {
            script.exitAfterMs = number;
        } else if (key == QLatin1String("exit_on_create")) {
            script.exitOnCreate = true;
        } else if (key == QLatin1String("auto")) {
            script.autoAction = value;
        } else if (key == QLatin1String("auto_delay_ms")) {
            script.autoDelayMs = number;
        }
    }
    return script;
}

} // namespace standin
