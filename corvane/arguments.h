#pragma once
// Reading what callers hand to the entry points. Every pointer must come from our own
// allocator of the matching kind; anything else is rejected with a clear message instead of
// being dereferenced.

#include "wire_types.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace corvane_lib {

using Json = nlohmann::json;

enum class AllocationKind {
    bytes, stringList, mentionList, reactionList, message, textPart, imagePart, videoPart,
    audioPart, filePart, stickerPart, invitePart, area, attachment, boxBool, boxI16, boxI64, boxU64,
};

class InvalidArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void rememberAllocation(void *pointer, AllocationKind kind);

// Text and lists; `field` names the argument in error messages.
[[nodiscard]] Json takeText(wire_uint_8_list *text, const char *field);
[[nodiscard]] Json takeOptionalText(wire_uint_8_list *text, const char *field);
[[nodiscard]] Json takeStringList(wire_StringList *list, const char *field);

// A whole message in its 24-slot form, checked field by field against the layout.
[[nodiscard]] Json takeMessage(wire_Message *message);

} // namespace corvane_lib
