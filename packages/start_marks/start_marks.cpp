#include "start_marks.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

namespace start_marks {

namespace {

struct Marks {
    std::mutex mutex;
    std::string path;
    std::set<std::string> written;
};

Marks *marks()
{
    // Read once: the variable is set by whoever started the process, never changed later.
    static Marks *const instance = [] {
        const char *path = std::getenv("WENDRO_START_MARKS");
        if (path == nullptr || *path == '\0') {
            return static_cast<Marks *>(nullptr);
        }
        auto *created = new Marks; // lives for the whole process: marks may come during exit
        created->path = path;
        return created;
    }();
    return instance;
}

} // namespace

void mark(const char *name)
{
    Marks *state = marks();
    if (state == nullptr || name == nullptr) {
        return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    const std::lock_guard lock(state->mutex);
    if (!state->written.insert(name).second) {
        return;
    }
    if (std::FILE *file = std::fopen(state->path.c_str(), "a")) {
        std::fprintf(file, "%s %lld\n", name, static_cast<long long>(now));
        std::fclose(file);
    }
}

} // namespace start_marks
