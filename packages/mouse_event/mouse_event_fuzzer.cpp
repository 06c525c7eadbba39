#include "input_hook/testing/fuzz_values.h"
#include "mouse_event/mouse_event.h"
#include "mouse_event/mouse_event_ext.h"

#include <cstddef>
#include <cstdint>

// Event lists come from the native side: any shape must decode or be dropped, never crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace mouse_event;
    if (const auto event = MouseEvent::fromList(input_hook::testing::fuzzValue(data, size))) {
        const int code = MouseEventExt::keyCode(*event);
        if (MouseEventExt::isSupport(*event) && (code >= -1 || MouseEventExt::isKeyDown(*event) == MouseEventExt::isKeyUp(*event))) {
            __builtin_trap(); // a supported event is a button press or release
        }
    }
    return 0;
}
