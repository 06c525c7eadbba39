#pragma once
// The stand-in engine library's test control entry, for tests of the code that drives it.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace test_support {

/// Sends one command to the test control entry of the engine library at `libraryFile` and
/// returns its answer. The library must already be loaded by the code under test (it is looked
/// up, never opened here), so the commands reach the very instance that code talks to.
/// Throws std::runtime_error when the library is not loaded, has no control entry, or refuses
/// the command.
nlohmann::json engineControl(const std::string &libraryFile, const nlohmann::json &command);

/// The recorded calls of `operation`, oldest first, each as the library logged it
/// ({"name", "args"} or {"name", "rejected"}).
std::vector<nlohmann::json> engineCalls(const std::string &libraryFile, const std::string &operation);

} // namespace test_support
