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

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString stringField(const json_qt::Json &json, const char *key)
{
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

} // namespace zeph::login_text
