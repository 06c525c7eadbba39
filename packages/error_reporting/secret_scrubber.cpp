#include "error_reporting/secret_scrubber.h"

#include <QRegularExpression>

namespace error_reporting {

QString scrubSecrets(const QString &text)
{
    static const QRegularExpression field(
        QStringLiteral(R"re(("?[\w.-]*(?:signature|token|password|passwd|secret|authorization|cookie|dsn)[\w.-]*"?\s*[:=]\s*"?)((?:Bearer\s+)?[^"\s,;&}\]]+))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression credentials(QStringLiteral(R"re((\w+://)[^/\s:@]+:[^/\s@]+@)re"));
    QString scrubbed = text;
    scrubbed.replace(field, QStringLiteral("\\1[Filtered]"));
    scrubbed.replace(credentials, QStringLiteral("\\1[Filtered]@"));
    return scrubbed;
}

} // namespace error_reporting
