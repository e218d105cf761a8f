#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

namespace ebrin {

enum class OptionCheck { None, ExistingFile, ExistingFolder };

struct OptionRules {
    bool m_Required = false;
    OptionCheck m_Check = OptionCheck::None;
};

/// A program's options and its help. The parser behind it takes long to compile, so that only one source sees it.
class CommandLine {
public:
    /// What a reader throws for a text that it refuses, and what parsing a line throws for any mistake.
    struct Mistake : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit CommandLine(const std::string& description = {});
    ~CommandLine();

    /// An option when `name` begins with "-", and otherwise a value in its place.
    void Add(const std::string& name, std::string& value, const std::string& help, OptionRules rules = {});
    void Add(const std::string& name, std::filesystem::path& value, const std::string& help, OptionRules rules = {});
    /// Hands the option's text to `read`, which may throw a Mistake. `valueName` stands for the text in the help.
    void Add(const std::string& name, const std::string& valueName, const std::string& help,
             std::function<void(const std::string&)> read);

    /// A status to end the program with once the help or a mistake has been printed, or none when it may go on.
    [[nodiscard]] std::optional<int> Parse(int argc, const char* const* argv);
    /// Options written on one line, as a shell would split them.
    void Parse(const std::string& line);
    /// How often the option was given.
    std::size_t Count(const std::string& name) const;

private:
    std::unique_ptr<CLI::App> m_App;
};

}  // namespace ebrin
