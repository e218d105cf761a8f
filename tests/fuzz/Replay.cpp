// Stands in for libFuzzer where it is missing: feeds a target its recorded cases, then seeded variations of them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// A weak function that the target does not define has a null address, so both of these are tested
// before they are called.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" __attribute__((weak)) std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                                                     std::size_t maxSize, unsigned seed);

namespace {

using Input = std::vector<std::uint8_t>;

constexpr std::uint8_t kEdgeBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};

// Makes one to eight small edits. On an empty input only an insertion has an effect, so the result
// may equal what came in.
Input Vary(Input input, std::mt19937& random) {
    const int changes = std::uniform_int_distribution(1, 8)(random);
    for (int i = 0; i < changes; ++i) {
        // A remainder by zero is undefined, so an empty input uses position 0, where an insertion
        // is still valid.
        const std::size_t at = input.empty() ? 0 : random() % input.size();
        const auto where = input.begin() + static_cast<std::ptrdiff_t>(at);
        switch (random() % 4) {
            case 0: input.insert(where, static_cast<std::uint8_t>(random())); break;
            case 1:
                if (!input.empty()) input.erase(where);
                break;
            case 2:
                // The remainder binds tighter than the shift, so this flips exactly one of the
                // byte's eight bits.
                if (!input.empty()) input[at] ^= 1 << random() % 8;
                break;
            default:
                if (!input.empty()) input[at] = kEdgeBytes[random() % std::size(kEdgeBytes)];
                break;
        }
    }
    return input;
}

// Shared by main and both mutating functions, so every random choice comes from the one seed. The
// order of files in a folder is unspecified, so the same seed may still pick other cases
// elsewhere.
std::mt19937 g_Random;

/// Room for what a target's own mutator writes.
constexpr std::size_t kRoomToGrow = 4096;

/// A target that knows its inputs' structure changes them itself, as it would under libFuzzer.
Input Mutate(Input input) {
    if (!LLVMFuzzerCustomMutator) return Vary(std::move(input), g_Random);
    const std::size_t size = input.size();
    // The mutator gets the old length and the enlarged room: 10 bytes of input have 10 * 2 + 4096
    // = 4116 to grow into. The length it returns then trims the buffer.
    input.resize(size * 2 + kRoomToGrow);
    input.resize(LLVMFuzzerCustomMutator(input.data(), size, input.size(), g_Random()));
    return input;
}

}  // namespace

/// What libFuzzer offers a target's mutator: changes that know nothing of the input.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    // Works on a copy, because insertions may need more than maxSize; the surplus is cut off
    // before anything is written back.
    Input input = Vary({data, data + size}, g_Random);
    input.resize(std::min(input.size(), maxSize));
    std::copy(input.begin(), input.end(), data);
    return input.size();
}

/// fuzz-Target RUNS SEED [FOLDER]...
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS SEED [FOLDER]...\n", argv[0]);
        return 2;
    }
    // It may change the arguments through these pointers, so the runs, the seed and the folders
    // are read only afterwards.
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    const long runs = std::stol(argv[1]);
    g_Random.seed(std::stoul(argv[2]));

    // The one empty input keeps the list from being empty, so the remainder by its size below is
    // defined even without folders.
    std::vector<Input> cases{{}};
    for (int i = 3; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream file(entry.path(), std::ios::binary);
            cases.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(cases.back().data(), cases.back().size());
        }
    }
    for (long run = 0; run < runs; ++run) {
        const Input input = Mutate(cases[g_Random() % cases.size()]);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    return 0;
}
