#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace error_reporting {

/// "https://<public key>@<host>[:port][/path]/<project>": where reports go.
struct Dsn {
    QString scheme;
    QString publicKey;
    QString host;
    int port = -1;
    QString pathPrefix;
    QString projectId;

    /// None for anything that is not such a URL (no key, no host, no numeric project).
    [[nodiscard]] static std::optional<Dsn> parse(const QString &text);
    /// "<scheme>://<host>[:port][/path]/api/<project>/store/".
    [[nodiscard]] QUrl storeEndpoint() const;
};

} // namespace error_reporting
