#include "data/socket/socket_package_object.h"

namespace zeph {

QString SocketPackageObject::toJson() const
{
    return json_qt::dump(toMap());
}

} // namespace zeph
