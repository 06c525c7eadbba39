#include "logic/bloc/nav/nav_state.h"

#include <QUrl>

namespace zeph::NavRoutes {

QString areaDetailOf(const QString &areaId)
{
    return areaDetail + QStringLiteral("?areaId=") + areaId;
}

QString queryParameter(const QString &route, const QString &key)
{
    const qsizetype mark = route.indexOf(QLatin1Char('?'));
    if (mark < 0) {
        return {};
    }
    const QStringList pairs = route.mid(mark + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? pair : pair.left(equals);
        if (name == key) {
            return equals < 0 ? QString() : QUrl::fromPercentEncoding(pair.mid(equals + 1).toUtf8());
        }
    }
    return {};
}

} // namespace zeph::NavRoutes
