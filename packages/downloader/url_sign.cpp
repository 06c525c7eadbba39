#include "downloader/url_sign.h"

#include <QUrl>
#include <QUrlQuery>

namespace downloader {

QString removeSign(const QString &url)
{
    QUrl parsed(url);
    if (!parsed.isValid() || !parsed.hasQuery()) {
        return url;
    }
    QUrlQuery query(parsed);
    if (!query.hasQueryItem(QStringLiteral("sign"))) {
        return url;
    }
    query.removeAllQueryItems(QStringLiteral("sign"));
    parsed.setQuery(query);
    QString rebuilt = parsed.toString(QUrl::FullyEncoded);
    if (rebuilt.endsWith(QLatin1Char('?'))) {
        rebuilt.chop(1);
    }
    return rebuilt;
}

} // namespace downloader
