#include "input_hook/method_channel.h"
#include "input_hook/testing/fuzz_values.h"
#include "keyboard_event/key_board_state.h"
#include "keyboard_event/key_event.h"
#include "keyboard_event/virtual_key_names.h"

#include <cstddef>
#include <cstdint>

// Event lists and key-name answers come from the native side: any shape must decode or be
// dropped, never crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace keyboard_event;
    static KeyBoardState state;
    const QVariant event = input_hook::testing::fuzzValue(data, size);
    if (const auto decoded = KeyEvent::fromList(event)) {
        state.update(*decoded);
        (void)decoded->toString();
    }
    input_hook::ChannelMap names;
    const QVariantList items = event.toList();
    for (int i = 0; i + 1 < items.size(); i += 2) {
        names.entries.append({items[i], items[i + 1]});
    }
    VirtualKeyNames::load(QVariant::fromValue(names));
    (void)state.toString();
    if (state.keys().size() > 64) {
        state.clear();
    }
    return 0;
}
