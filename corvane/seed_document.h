#pragma once
// The seed document: a JSON description of conversations that the engine loads into its store
// (at `init` when CORVANE_SEED_FILE names one, or through the test control). Decoding is pure
// and rejects anything malformed with SeedError before the store is touched.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane_lib {

class SeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One message to store, in payload slot form, with what refers to other messages by key.
struct SeedMessage {
    std::string key;            ///< the document's name for it ("" when none)
    nlohmann::json payload;       ///< 24 payload payload; the id is left empty
    std::string replyToKey;     ///< quoted message, by key
    bool pinned = false;
    std::vector<std::pair<std::string, std::vector<std::string>>> reactions; ///< emoji -> users
    std::vector<std::pair<std::string, std::string>> sources; ///< attachment type -> seeded file
};

struct SeedDocument {
    std::vector<SeedMessage> messages;
    std::vector<std::pair<std::string, std::string>> readMarks; ///< conversation -> message key
};

/// Decodes a seed document. Relative media paths are taken from `baseDir`; a path that leaves
/// it is refused, as is any field of the wrong type. Messages of a conversation without a
/// time are spread one minute apart, ending `now` (microseconds).
[[nodiscard]] SeedDocument parseSeedDocument(const std::string &text, const std::string &baseDir, int64_t nowMicros);

} // namespace corvane_lib
