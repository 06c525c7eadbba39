#include "logic/bloc/login/login_text.h"

namespace zeph::login_text {

QString maskPhone(const QString &phone)
{
    if (phone.isEmpty()) {
        return {};
    }
    if (phone.size() < 8) {
        return QStringLiteral("****");
    }
    return phone.left(3) + QStringLiteral("****") + phone.right(4);
}

QString redact(const QString &secret) { return secret.isEmpty() ? QString() : QStringLiteral("<redacted>"); }

} // namespace zeph::login_text
