#pragma once

#include <QString>

namespace zeph {

/// Process-wide holder of the signed-in user's uid and session signature.
class AuthDataProvider {
public:
    [[nodiscard]] static AuthDataProvider &instance();

    void setup(const QString &uid, const QString &signature);
    void clear();
    [[nodiscard]] const QString &uid() const { return m_uid; }
    [[nodiscard]] const QString &signature() const { return m_signature; }
    /// False for every uid while nobody is signed in.
    [[nodiscard]] bool isCurrentUid(const QString &uid) const { return !m_uid.isEmpty() && uid == m_uid; }

private:
    AuthDataProvider() = default;
    QString m_uid;
    QString m_signature;
};

} // namespace zeph
