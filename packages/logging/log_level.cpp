#include "logging/log_level.h"

namespace logging {

QString levelName(Level level)
{
    switch (level) {
    case Level::all: return QStringLiteral("ALL");
    case Level::finest: return QStringLiteral("FINEST");
    case Level::finer: return QStringLiteral("FINER");
    case Level::fine: return QStringLiteral("FINE");
    case Level::config: return QStringLiteral("CONFIG");
    case Level::info: return QStringLiteral("INFO");
    case Level::warning: return QStringLiteral("WARNING");
    case Level::severe: return QStringLiteral("SEVERE");
    case Level::shout: return QStringLiteral("SHOUT");
    case Level::off: return QStringLiteral("OFF");
    }
    return QStringLiteral("LEVEL");
}

} // namespace logging
