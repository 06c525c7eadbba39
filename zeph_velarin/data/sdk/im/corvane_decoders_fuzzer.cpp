// Feeds arbitrary payload trees to the engine record decoders: each must give a record or a
// BridgeError, never crash.

#include "data/sdk/im/corvane_decoders.h"
#include "data/sdk/im/engine_error.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Reader {
    const uint8_t *data;
    size_t size;
    size_t at = 0;
    uint8_t next() { return at < size ? data[at++] : 0; }
    bool done() const { return at >= size; }
};

zeph::WireValue build(Reader &in, int depth)
{
    const uint8_t tag = in.next();
    switch (tag % 6) {
    case 0: return nullptr;
    case 1: return bool(tag & 0x80);
    case 2: return qint64(int8_t(in.next())) << (in.next() % 48);
    case 3: {
        QString text;
        for (int n = in.next() % 8; n > 0; --n) {
            text += QChar(u'a' + in.next() % 26);
        }
        return text;
    }
    default: {
        zeph::WireValue::List list;
        const int length = depth > 6 ? 0 : in.next() % 26;
        for (int i = 0; i < length && !in.done(); ++i) {
            list.push_back(build(in, depth + 1));
        }
        return list;
    }
    }
}

template <class Decode>
void attempt(Decode decode, const zeph::WireValue &value)
{
    try {
        (void)decode(value);
    } catch (const zeph::BridgeError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Reader in{data, size};
    const uint8_t which = in.next();
    const zeph::WireValue value = build(in, 0);
    using namespace zeph::corvane;
    switch (which % 10) {
    case 0: attempt(wire2api_message, value); break;
    case 1: attempt(wire2api_list_message, value); break;
    case 2: attempt(wire2api_attachment, value); break;
    case 3: attempt(wire2api_session, value); break;
    case 4: attempt(wire2api_state_change_event, value); break;
    case 5: attempt(wire2api_message_unread_changed_event, value); break;
    case 6: attempt(wire2api_invite_message, value); break;
    case 7: attempt(wire2api_sticker_event, value); break;
    case 8: attempt(wire2api_list_channel_mention_unread_count, value); break;
    default: attempt(wire2api_message_coming, value); break;
    }
    // Valid-looking lists of exactly the right length reach the slot decoders too.
    if (const auto *list = value.asList(); list != nullptr && list->size() == 24) {
        attempt(wire2api_message, value);
    }
    return 0;
}
