#include "logic/mixin/bloc_auth_data_mixin.h"

#include "service/account/auth_data_provider.h"

namespace zeph {

QString BlocAuthDataMixin::uid(const AuthDataProvider &identity)
{
    return identity.uid();
}

QString BlocAuthDataMixin::signature(const AuthDataProvider &identity)
{
    return identity.signature();
}

QString BlocAuthDataMixin::perUserStorageKey(const AuthDataProvider &identity, const QString &typeName)
{
    return typeName + identity.uid();
}

} // namespace zeph
