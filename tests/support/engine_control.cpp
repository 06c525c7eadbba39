#include "support/engine_control.h"

#include <dlfcn.h>

#include <cstdint>
#include <mutex>
#include <stdexcept>

namespace test_support {
namespace {

using Control = int64_t (*)(const char *, char *, int64_t);

Control controlEntry(const std::string &libraryFile)
{
    static std::mutex mutex;
    static std::string boundFile;
    static Control entry = nullptr;
    std::lock_guard lock(mutex);
    if (entry == nullptr || boundFile != libraryFile) {
        void *handle = dlopen(libraryFile.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle == nullptr) {
            throw std::runtime_error("the engine library is not loaded: " + libraryFile);
        }
        // The reference taken here is kept, so the entry stays valid for the whole run.
        entry = reinterpret_cast<Control>(dlsym(handle, "corvane_test_control"));
        if (entry == nullptr) {
            throw std::runtime_error("the engine library has no test control entry");
        }
        boundFile = libraryFile;
    }
    return entry;
}

} // namespace

nlohmann::json engineControl(const std::string &libraryFile, const nlohmann::json &command)
{
    const Control control = controlEntry(libraryFile);
    std::vector<char> out(1 << 16);
    const std::string text = command.dump();
    int64_t length = control(text.c_str(), out.data(), int64_t(out.size()));
    if (length >= int64_t(out.size())) {
        // Too long for the buffer: the entry gave the length it needs.
        out.resize(size_t(length) + 1);
        length = control(text.c_str(), out.data(), int64_t(out.size()));
    }
    if (length < 0) {
        throw std::runtime_error(std::string("control command failed: ") + out.data());
    }
    return nlohmann::json::parse(out.data());
}

std::vector<nlohmann::json> engineCalls(const std::string &libraryFile, const std::string &operation)
{
    std::vector<nlohmann::json> found;
    for (const auto &call : engineControl(libraryFile, {{"op", "calls"}})) {
        if (call["name"] == operation) {
            found.push_back(call);
        }
    }
    return found;
}

} // namespace test_support
