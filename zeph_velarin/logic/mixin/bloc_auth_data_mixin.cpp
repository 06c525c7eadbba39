#include "logic/mixin/bloc_auth_data_mixin.h"

#include "service/account/auth_data_provider.h"

namespace zeph {

QString BlocAuthDataMixin::uid()
{
    return AuthDataProvider::instance().uid();
}

QString BlocAuthDataMixin::signature()
{
    return AuthDataProvider::instance().signature();
}

QString BlocAuthDataMixin::perUserStorageKey(const QString &typeName)
{
    return typeName + uid();
}

} // namespace zeph
