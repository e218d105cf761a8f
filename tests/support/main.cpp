/*
 * Runs the tests without a display or a sound device, and fails a test that logs an error it has
 * not allowed. Capture receives the log lines; FreshProcess seeds the random numbers and sets a
 * new data folder before each test, and clears the shared state after it. The log lines and the
 * allowed texts are touched only under logMutex.
 */
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/platform/Folders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestLog.h"

namespace ebrin {
namespace {

std::mutex logMutex;
std::vector<std::string> loggedLines;
std::vector<std::string> allowedErrors;

void Capture(Log::Level level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    loggedLines.emplace_back(line);
    const auto allows = [line](const std::string& text) { return line.find(text) != std::string_view::npos; };
    if (level == Log::Level::Error && std::ranges::none_of(allowedErrors, allows)) {
        ADD_FAILURE() << "Unexpected error: " << line;
    }
}

class FreshProcess : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Random::Seed(1);
        Folders::SetData(m_DataFolder.emplace().Path());
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Comes before the lock: a line logged during the reset passes through Capture, which
        // takes the same non-recursive mutex. The test's allowed errors also still hold then.
        ResetProcessState();
        const std::scoped_lock lock(logMutex);
        loggedLines.clear();
        allowedErrors.clear();
        m_DataFolder.reset();
    }

    std::optional<TempFolder> m_DataFolder;
};

}  // namespace

void TestLog::Allow(std::string text) {
    const std::scoped_lock lock(logMutex);
    allowedErrors.push_back(std::move(text));
}

int TestLog::Count(std::string_view text) {
    const std::scoped_lock lock(logMutex);
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(loggedLines, holdsText));
}

}  // namespace ebrin

int main(int argc, char** argv) {
    // The final 0 keeps a value already set in the environment, so a run can choose another
    // driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    ebrin::Audio::UseDevice(false);
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new ebrin::FreshProcess);
    ebrin::Log::SetSink(ebrin::Capture);
    return RUN_ALL_TESTS();
}
