#include "data/sdk/im/corvane_test_support.h"

#include "data/sdk/im/sdk_init.h"
#include "support/engine_control.h"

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
    engine(); // the binding opens the library
    return test_support::engineControl(CORVANE_LIBRARY_FILE, command);
}

void reset()
{
    control({{"op", "reset"}});
}

Json lastCall(const std::string &operation)
{
    engine();
    const std::vector<Json> calls = test_support::engineCalls(CORVANE_LIBRARY_FILE, operation);
    return calls.empty() ? Json(nullptr) : calls.back();
}

Json textMessageSlots(const std::string &channel, const std::string &sender, const std::string &content, int64_t timestamp)
{
    return Json::array({"", nullptr, sender, nullptr, false, nullptr, false, Json::array(), "area-1", channel, "TEXT",
                        "ReceiveSuccess", nullptr, timestamp, Json::array({nullptr, content}), nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, Json::array(), nullptr, nullptr});
}

} // namespace zeph::test_corvane
