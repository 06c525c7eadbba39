#pragma once

#include "tracking_service/tracking_common_param.h"

namespace zeph {

/// Builds the common tracking headers from the identity, device and version of the moment.
class TrackingConstant {
public:
    [[nodiscard]] static tracking_service::TrackingCommonParam commonParam();
};

} // namespace zeph
