#include "service/store/system_store.h"

#include "service/path/path_service.h"

namespace zeph {

SystemStore::SystemStore(QObject *parent)
    : Store(parent)
{
}

QString SystemStore::base() const
{
    return PathService().sandboxDirPath();
}

} // namespace zeph
