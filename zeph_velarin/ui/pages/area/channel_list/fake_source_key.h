#pragma once

#include <QString>

namespace zeph::fake_source_key {

inline QString key(const QString &a, const QString &b)
{
    return a + QLatin1Char('\n') + b;
}

} // namespace zeph::fake_source_key
