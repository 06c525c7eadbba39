// Seed documents are read from a file the user names: any bytes give a document or SeedError.
#include "seed_document.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    try {
        const auto document = corvane_lib::parseSeedDocument(text, "/nonexistent-seed-folder", 1'700'000'000'000'000);
        for (const auto &message : document.messages) {
            // Every stored message has its 24 payload and a time.
            if (message.payload.size() != 24 || !message.payload[13].is_number_integer()) {
                __builtin_trap();
            }
        }
    } catch (const corvane_lib::SeedError &) {
    }
    return 0;
}
