#pragma once
// Shared by the engine binding tests: one binding to the stand-in library per test process,
// and the library's test control entry.

#include "data/sdk/im/corvane_impl.h"

#include <nlohmann/json.hpp>

namespace zeph::test_corvane {

using Json = nlohmann::json;

/// The process's binding (bound on first use from the freshly built library).
CorvaneImpl &engine();
/// Sends one command to the library's test control entry and returns its answer.
Json control(const Json &command);
/// Clears the library's store, scripts, delays and call log.
void reset();
/// The decoded arguments of the last recorded call of `operation` (null when none).
Json lastCall(const std::string &operation);
/// A 24-slot engine message in payload form, with a text part.
Json textMessageSlots(const std::string &channel, const std::string &sender, const std::string &content,
                      int64_t timestamp = 0);

} // namespace zeph::test_corvane
