#include <filesystem>
#include <fstream>

#include "journey/Journey.h"

// Steps that repeat others and watch what the client holds meanwhile.

namespace ebrin::journey {
namespace {

namespace fs = std::filesystem;

constexpr int kRoundsBetweenFigures = 50;

/// AddressSanitizer holds freed memory back for a while, so there the resident figure says nothing of leaks.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kFreedMemoryIsHeld = true;
#else
constexpr bool kFreedMemoryIsHeld = false;
#endif

/// What the process holds.
struct Usage {
    double m_ResidentMiB = 0;
    long m_Threads = 0;
    long m_Files = 0;

    std::string Describe() const {
        return fmt::format("resident {:.1f} MiB, {} threads, {} open files", m_ResidentMiB, m_Threads, m_Files);
    }
};

long CountEntries(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

Usage Measure() {
    constexpr double kKiBToMiB = 1.0 / 1024;
    Usage usage{.m_Threads = CountEntries("/proc/self/task"), .m_Files = CountEntries("/proc/self/fd")};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            usage.m_ResidentMiB = std::stod(line.substr(line.find_first_of("0123456789"))) * kKiBToMiB;
    }
    return usage;
}

/// The figures that `usage within` compares with.
void Report(const std::string& when, const Usage& usage) {
    std::printf("%s: %s\n", when.c_str(), usage.Describe().c_str());
    std::fflush(stdout);
}

std::optional<Usage>& Baseline() {
    static std::optional<Usage> baseline;
    return baseline;
}

/// `usage` prints the figures and keeps them; `usage within MIB THREADS FILES` fails when they have grown by more
/// since then.
void ShowUsage(Journey&, Arguments& arguments) {
    const Usage now = Measure();
    Report("usage", now);
    if (arguments.Empty()) {
        Baseline() = now;
        return;
    }
    if (arguments.Word() != "within") throw std::runtime_error("'within' is missing");
    const Usage allowed{arguments.Number<double>(), arguments.Number<long>(), arguments.Number<long>()};
    if (!Baseline()) throw std::runtime_error("no figures were kept to compare with");
    const Usage& before = *Baseline();
    const bool memoryGrew = !kFreedMemoryIsHeld && now.m_ResidentMiB - before.m_ResidentMiB > allowed.m_ResidentMiB;
    if (memoryGrew || now.m_Threads - before.m_Threads > allowed.m_Threads ||
        now.m_Files - before.m_Files > allowed.m_Files) {
        throw std::runtime_error(fmt::format("it has grown from {} to {}", before.Describe(), now.Describe()));
    }
}

/// `repeat COUNT STEP [; STEP]...`: the steps in turn, so many times, with the figures every so often. A step of its
/// own cannot hold a semicolon.
void Repeat(Journey& journey, Arguments& arguments) {
    const int count = arguments.Number<int>();
    const std::string steps = arguments.Rest();
    for (int round = 0; round < count; ++round) {
        if (round % kRoundsBetweenFigures == 0) Report(fmt::format("round {}", round), Measure());
        for (const std::string_view step : Split(steps, ';')) journey.Do(Trim(step));
        journey.CheckErrors();
    }
    Report(fmt::format("round {}", count), Measure());
}

}  // namespace

REGISTER_STEP("usage", ShowUsage);
REGISTER_STEP("repeat", Repeat);

}  // namespace ebrin::journey
