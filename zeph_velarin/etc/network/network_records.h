#pragma once

#include <QMetaType>

#include <exception>

namespace zeph {

/// The platform's connectivity verdict.
struct NetworkResult {
    bool lost = false;
    friend bool operator==(const NetworkResult &, const NetworkResult &) = default;
};

/// Whether a connection that a service reports on is usable.
struct NetworkChangedEvent {
    bool status = false;
    friend bool operator==(const NetworkChangedEvent &, const NetworkChangedEvent &) = default;
};

/// The grade of a voice connection's round trip.
enum class NetworkDelayState { good, middle, bad, unknown };

/// Above 300 ms bad, above 100 ms middle, below 1 ms unknown, otherwise good.
[[nodiscard]] NetworkDelayState networkDelayStateOf(double roundTripMilliseconds);

/// The reported object of a route-trace report.
class TracertError : public std::exception {
public:
    [[nodiscard]] const char *what() const noexcept override { return "TracertError"; }
};

} // namespace zeph

Q_DECLARE_METATYPE(zeph::NetworkResult)
