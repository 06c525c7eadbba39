#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// Seeds that reach the interesting branches of text decoders quickly.
const char *const kSeeds[] = {
    "", "{}", "[]", "null", "\"\"", "{\"a\":1}", "[1,\"x\",null,true,{\"k\":[]}]",
    "KEY=value\n", "A=\"quoted # not comment\"\n# comment\nB='x'\n", "\xff\xfe\x00", "{\"a\":",
};

std::vector<uint8_t> mutate(std::vector<uint8_t> input, std::mt19937 &random)
{
    std::uniform_int_distribution<int> byte(0, 255);
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        switch (random() % 4) {
        case 0: // flip a byte
            if (!input.empty()) {
                input[random() % input.size()] = static_cast<uint8_t>(byte(random));
            }
            break;
        case 1: // insert a byte
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(input.empty() ? 0 : random() % (input.size() + 1)),
                         static_cast<uint8_t>(byte(random)));
            break;
        case 2: // drop a byte
            if (!input.empty()) {
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(random() % input.size()));
            }
            break;
        default: { // insert a structural character
            static const char structural[] = "{}[]\",:=#\n\\ 0123456789tfn-.eE'";
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(input.empty() ? 0 : random() % (input.size() + 1)),
                         static_cast<uint8_t>(structural[random() % (sizeof(structural) - 1)]));
            break;
        }
        }
    }
    return input;
}

} // namespace

// A deterministic mutation run: every seed, then mutations of seeds and of earlier inputs.
// It catches crashes and hangs in a normal ctest run; real coverage-guided fuzzing is the
// libFuzzer build.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    long runs = 10000;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0) {
            runs = std::strtol(argv[i] + 7, nullptr, 10);
        }
    }
    std::mt19937 random(20261217);
    std::vector<std::vector<uint8_t>> pool;
    for (const char *seed : kSeeds) {
        pool.emplace_back(reinterpret_cast<const uint8_t *>(seed), reinterpret_cast<const uint8_t *>(seed) + std::strlen(seed));
        LLVMFuzzerTestOneInput(pool.back().data(), pool.back().size());
    }
    for (long run = 0; run < runs; ++run) {
        std::vector<uint8_t> input = mutate(pool[random() % pool.size()], random);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        if (pool.size() < 512 && input.size() < 4096) {
            pool.push_back(std::move(input));
        }
    }
    std::printf("fuzz driver: %ld runs without a crash\n", runs);
    return 0;
}
