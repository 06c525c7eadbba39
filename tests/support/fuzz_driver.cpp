#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// Seeds that reach the interesting branches of text decoders quickly.
const char *const kSeeds[] = {
    "", "{}", "[]", "null", "\"\"", "{\"a\":1}", "[1,\"x\",null,true,{\"k\":[]}]",
    "KEY=value\n", "A=\"quoted # not comment\"\n# comment\nB='x'\n", "\xff\xfe\x00", "{\"a\":",
};

Bytes readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One entry of a libFuzzer/AFL dictionary: `name="value"` or `"value"`, with \\, \" and \xNN.
std::optional<Bytes> dictionaryEntry(const std::string &line)
{
    const auto open = line.find('"');
    const auto close = line.rfind('"');
    if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
        return std::nullopt;
    Bytes value;
    for (size_t i = open + 1; i < close; ++i) {
        if (line[i] != '\\' || i + 1 >= close) {
            value.push_back(static_cast<uint8_t>(line[i]));
        } else if (line[i + 1] == 'x' && i + 3 < close && hexDigit(line[i + 2]) >= 0 && hexDigit(line[i + 3]) >= 0) {
            value.push_back(static_cast<uint8_t>(hexDigit(line[i + 2]) * 16 + hexDigit(line[i + 3])));
            i += 3;
        } else {
            value.push_back(static_cast<uint8_t>(line[++i]));
        }
    }
    return value;
}

std::vector<Bytes> readDictionary(const std::filesystem::path &path)
{
    std::vector<Bytes> tokens;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (auto token = dictionaryEntry(line))
            tokens.push_back(std::move(*token));
    }
    return tokens;
}

size_t position(const Bytes &input, std::mt19937 &random)
{
    return input.empty() ? 0 : random() % (input.size() + 1);
}

Bytes mutate(Bytes input, const std::vector<Bytes> &dictionary, std::mt19937 &random)
{
    std::uniform_int_distribution<int> byte(0, 255);
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        switch (random() % 5) {
        case 0: // flip a byte
            if (!input.empty()) {
                input[random() % input.size()] = static_cast<uint8_t>(byte(random));
            }
            break;
        case 1: // insert a byte
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(position(input, random)),
                         static_cast<uint8_t>(byte(random)));
            break;
        case 2: // drop a byte
            if (!input.empty()) {
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(random() % input.size()));
            }
            break;
        case 3: // insert a word of the format
            if (!dictionary.empty()) {
                const Bytes &token = dictionary[random() % dictionary.size()];
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(position(input, random)), token.begin(),
                             token.end());
                break;
            }
            [[fallthrough]];
        default: { // insert a structural character
            static const char structural[] = "{}[]\",:=#\n\\ 0123456789tfn-.eE'";
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(position(input, random)),
                         static_cast<uint8_t>(structural[random() % (sizeof(structural) - 1)]));
            break;
        }
        }
    }
    return input;
}

} // namespace

// A deterministic mutation run: every built-in seed and every file of the corpus folders or
// files given (so each kept finding is replayed as a regression case), then mutations of them
// and of earlier inputs, using the dictionary's words. It catches crashes and hangs in a normal
// ctest run; real coverage-guided fuzzing is the libFuzzer build (`make fuzz`).
// Arguments: [--runs=N] [--dict=FILE] [CORPUS_FOLDER_OR_FILE...]. A missing path, an empty corpus
// folder or a dictionary without words fails the run: replaying nothing would pass unnoticed.
int main(int argc, char **argv)
{
    // Never the session bus of the person running it, and so never their keyring.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QCoreApplication application(argc, argv);
    long runs = 10000;
    std::vector<Bytes> dictionary;
    std::vector<std::filesystem::path> corpusFiles;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0) {
            runs = std::strtol(argv[i] + 7, nullptr, 10);
        } else if (std::strncmp(argv[i], "--dict=", 7) == 0) {
            dictionary = readDictionary(argv[i] + 7);
            if (dictionary.empty()) {
                std::fprintf(stderr, "fuzz driver: no dictionary words in %s\n", argv[i] + 7);
                return 2;
            }
        } else if (std::filesystem::is_directory(argv[i])) {
            const size_t before = corpusFiles.size();
            for (const auto &entry : std::filesystem::directory_iterator(argv[i])) {
                if (entry.is_regular_file())
                    corpusFiles.push_back(entry.path());
            }
            if (corpusFiles.size() == before) {
                std::fprintf(stderr, "fuzz driver: corpus folder %s holds no inputs\n", argv[i]);
                return 2;
            }
        } else if (std::filesystem::is_regular_file(argv[i])) {
            corpusFiles.emplace_back(argv[i]);
        } else {
            std::fprintf(stderr, "fuzz driver: no corpus at %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(corpusFiles.begin(), corpusFiles.end()); // the same order, hence the same run, everywhere
    std::mt19937 random(20261217);
    std::vector<Bytes> pool;
    for (const char *seed : kSeeds) {
        pool.emplace_back(reinterpret_cast<const uint8_t *>(seed), reinterpret_cast<const uint8_t *>(seed) + std::strlen(seed));
    }
    for (const auto &path : corpusFiles) {
        pool.push_back(readFile(path));
    }
    for (const Bytes &seed : pool) {
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
    }
    const size_t poolLimit = pool.size() + 512;
    for (long run = 0; run < runs; ++run) {
        Bytes input = mutate(pool[random() % pool.size()], dictionary, random);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        if (pool.size() < poolLimit && input.size() < 4096) {
            pool.push_back(std::move(input));
        }
    }
    std::printf("fuzz driver: %zu corpus files replayed, %ld runs without a crash\n", corpusFiles.size(), runs);
    return 0;
}
