#include "etc/network/network_records.h"

namespace zeph {

NetworkDelayState networkDelayStateOf(double roundTripMilliseconds)
{
    if (roundTripMilliseconds > 300) {
        return NetworkDelayState::bad;
    }
    if (roundTripMilliseconds > 100) {
        return NetworkDelayState::middle;
    }
    if (roundTripMilliseconds < 1) {
        return NetworkDelayState::unknown;
    }
    return NetworkDelayState::good;
}

} // namespace zeph
