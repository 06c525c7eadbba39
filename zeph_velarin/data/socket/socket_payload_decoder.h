#pragma once

#include "data/socket/socket_package_object.h"
#include "data/socket/socket_package_type.h"

#include <QString>

#include <memory>

namespace zeph {

/// Decodes the body of one pushed event into the payload record of its kind: nullptr for the
/// kinds without a payload (`error`, `heartbeat`, `login`, `res`); throws SocketPayloadError
/// when the body does not decode.
[[nodiscard]] std::shared_ptr<const SocketPackageObject> decodeSocketPayload(SocketPackageType type,
                                                                             const QString &body);

} // namespace zeph
