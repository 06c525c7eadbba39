#include "data/sdk/im/corvane_test_support.h"

#include "data/sdk/im/sdk_init.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zeph::test_corvane {

CorvaneImpl &engine()
{
    static std::unique_ptr<CorvaneImpl> impl = [] {
        setCorvaneLibraryPathForTesting(QStringLiteral(CORVANE_LIBRARY_FILE));
        return initSDK();
    }();
    return *impl;
}

Json control(const Json &command)
{
    engine();
    using Control = int64_t (*)(const char *, char *, int64_t);
    static Control fn = [] {
        void *handle = dlopen(CORVANE_LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD);
        return handle == nullptr ? nullptr : reinterpret_cast<Control>(dlsym(handle, "corvane_test_control"));
    }();
    if (fn == nullptr) {
        throw std::runtime_error("the engine library has no test control entry");
    }
    std::vector<char> out(1 << 16);
    const std::string text = command.dump();
    int64_t length = fn(text.c_str(), out.data(), int64_t(out.size()));
    if (length >= int64_t(out.size())) {
        out.resize(size_t(length) + 1);
        length = fn(text.c_str(), out.data(), int64_t(out.size()));
    }
    if (length < 0) {
        throw std::runtime_error(std::string("control command failed: ") + out.data());
    }
    return Json::parse(out.data());
}

void reset()
{
    control({{"op", "reset"}});
}

Json lastCall(const std::string &operation)
{
    const Json calls = control({{"op", "calls"}});
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if ((*it)["name"] == operation) {
            return *it;
        }
    }
    return nullptr;
}

Json textMessageSlots(const std::string &channel, const std::string &sender, const std::string &content, int64_t timestamp)
{
    return Json::array({"", nullptr, sender, nullptr, false, nullptr, false, Json::array(), "area-1", channel, "TEXT",
                        "ReceiveSuccess", nullptr, timestamp, Json::array({nullptr, content}), nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, Json::array(), nullptr, nullptr});
}

} // namespace zeph::test_corvane
