/*
 * Feeds argument lists to a small sample program and checks how parsing ends, what is printed and
 * which values arrive. Given an argument array, the parser prints mistakes and returns an exit
 * code. Given one line of text, it throws them instead.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "foundation/commandline/CommandLine.h"
#include "tests/support/TempFolder.h"

namespace ebrin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Parse returns nothing when the program should go on, 0 when it is done, as after --help, and
// another code when it refuses the arguments.
enum class Outcome { GoesOn, Ends, Refused };

/// A program's command line: a folder that must exist, a file that must exist if given, and a level of two words.
struct Program {
    // Parsing writes straight into the members registered here, and the level's callback captures
    // this, so a Program must stay where it was built.
    Program() {
        m_CommandLine.Add("FOLDER", m_Folder, "Where to work",
                          {.m_Required = true, .m_Check = OptionCheck::ExistingFolder});
        m_CommandLine.Add("--file", m_File, "What to read", {.m_Check = OptionCheck::ExistingFile});
        m_CommandLine.Add("--level", "LEVEL", "How much", [this](const std::string& text) {
            // The parser puts the option's name in front of this text, giving "--level: wants low
            // or high".
            if (text != "low" && text != "high") throw CommandLine::Mistake("wants low or high");
            m_Level = text;
        });
    }

    /// What it ends with, and what it printed.
    std::pair<Outcome, std::string> Run(std::vector<std::string> words) {
        // The first argument is the program's own name, as in main. It has to be added before the
        // pointers are taken, since inserting moves the strings.
        words.insert(words.begin(), "program");
        std::vector<const char*> arguments(words.size());
        std::ranges::transform(words, arguments.begin(), &std::string::c_str);
        // Both streams are captured before parsing and joined afterwards, so a case need not say
        // which of them a message goes to.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> ended = m_CommandLine.Parse(static_cast<int>(arguments.size()), arguments.data());
        const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        const Outcome outcome = !ended ? Outcome::GoesOn : *ended == 0 ? Outcome::Ends : Outcome::Refused;
        return {outcome, printed};
    }

    CommandLine m_CommandLine{"Does one thing."};
    fs::path m_Folder;
    std::string m_File;
    std::string m_Level;
};

TEST(CommandLine, HoldsEachArgumentToItsRules) {
    const TempFolder folder;
    const std::string file = folder / "notes.txt";
    Files::Write(file, "");
    const std::string missing = folder / "missing";

    const struct {
        std::vector<std::string> m_Words;
        Outcome m_Outcome;
        const char* m_Printed;
    } cases[] = {
        {{folder.Path(), "--file", file, "--level", "high"}, Outcome::GoesOn, ""},
        {{folder.Path()}, Outcome::GoesOn, ""},
        {{"--help"}, Outcome::Ends, "FOLDER TEXT:DIR REQUIRED"},
        {{"--file", file}, Outcome::Refused, "FOLDER is required"},
        {{file}, Outcome::Refused, "FOLDER: Directory is actually a file"},
        {{folder.Path(), "--file", missing}, Outcome::Refused, "--file: File does not exist"},
        {{folder.Path(), "--level", "middling"}, Outcome::Refused, "--level: wants low or high"},
        {{folder.Path(), "--level"}, Outcome::Refused, "--level: 1 required LEVEL missing"},
        {{folder.Path(), "--loud"}, Outcome::Refused, "not expected: --loud"},
    };
    for (const auto& [words, outcome, printed] : cases) {
        // Each case gets a new Program, so no value is carried over from the case before.
        Program program;
        const auto [ended, text] = program.Run(words);
        EXPECT_EQ(ended, outcome) << testing::PrintToString(words);
        EXPECT_THAT(text, HasSubstr(printed)) << testing::PrintToString(words);
    }

    // The cases look only at the outcome and the output. This run checks that the values reach
    // their members.
    Program program;
    program.Run({folder.Path(), "--file", file, "--level", "high"});
    EXPECT_EQ(program.m_Folder, folder.Path());
    EXPECT_EQ(program.m_File, file);
    EXPECT_EQ(program.m_Level, "high");
}

TEST(CommandLine, ReadsALineAndThrowsItsMistakes) {
    Program program;
    const TempFolder folder;
    // A line holds only the arguments, with no program name in front.
    program.m_CommandLine.Parse(folder.Path().string() + " --level low");
    EXPECT_EQ(program.m_Level, "low");
    EXPECT_EQ(program.m_CommandLine.Count("--level"), 1);
    EXPECT_EQ(program.m_CommandLine.Count("--file"), 0);
    // The folder was given in the first line, but each line has to meet the requirements by
    // itself.
    EXPECT_THROW(program.m_CommandLine.Parse("--level low"), CommandLine::Mistake);
}

}  // namespace
}  // namespace ebrin
