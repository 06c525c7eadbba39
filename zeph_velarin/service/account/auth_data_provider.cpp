#include "service/account/auth_data_provider.h"

namespace zeph {

AuthDataProvider &AuthDataProvider::instance()
{
    static AuthDataProvider provider;
    return provider;
}

void AuthDataProvider::setup(const QString &uid, const QString &signature)
{
    m_uid = uid;
    m_signature = signature;
}

void AuthDataProvider::clear()
{
    m_uid.clear();
    m_signature.clear();
}

} // namespace zeph
