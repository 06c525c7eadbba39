#include "error_reporting/dsn.h"

namespace error_reporting {

std::optional<Dsn> Dsn::parse(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        || url.userName().isEmpty() || url.host().isEmpty()) {
        return std::nullopt;
    }
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return std::nullopt;
    }
    Dsn dsn;
    dsn.scheme = url.scheme();
    dsn.publicKey = url.userName();
    dsn.host = url.host();
    dsn.port = url.port();
    dsn.pathPrefix = path.left(slash);
    dsn.projectId = path.mid(slash + 1);
    bool numeric = false;
    (void)dsn.projectId.toULongLong(&numeric);
    if (!numeric) {
        return std::nullopt;
    }
    return dsn;
}

QUrl Dsn::storeEndpoint() const
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    url.setPort(port);
    url.setPath(pathPrefix + QStringLiteral("/api/") + projectId + QStringLiteral("/store/"));
    return url;
}

} // namespace error_reporting
