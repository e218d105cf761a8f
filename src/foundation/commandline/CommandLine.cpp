/*
 * Wraps a CLI11 parser, so that its types and exceptions stay in this source. Adding an option
 * ties it to a variable of the caller, which parsing writes to later, so the variable must outlive
 * the parse. A mistake comes out as an exit status when the program's arguments are parsed, and as
 * a Mistake when a line is.
 */
#include "foundation/commandline/CommandLine.h"

#include <CLI/CLI.hpp>

namespace ebrin {
namespace {

template <typename T>
void AddValue(CLI::App& app, const std::string& name, T& value, const std::string& help, OptionRules rules) {
    CLI::Option* option = app.add_option(name, value, help);
    if (rules.m_Required) option->required();
    if (rules.m_Check == OptionCheck::ExistingFile) option->check(CLI::ExistingFile);
    if (rules.m_Check == OptionCheck::ExistingFolder) option->check(CLI::ExistingDirectory);
}

}  // namespace

CommandLine::CommandLine(const std::string& description) : m_App(std::make_unique<CLI::App>(description)) {}

// Defaulted here because deleting the parser needs the complete CLI::App, which the header only
// declares.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help, OptionRules rules) {
    AddValue(*m_App, name, value, help, rules);
}

void CommandLine::Add(const std::string& name, std::filesystem::path& value, const std::string& help,
                      OptionRules rules) {
    AddValue(*m_App, name, value, help, rules);
}

void CommandLine::Add(const std::string& name, const std::string& valueName, const std::string& help,
                      std::function<void(const std::string&)> read) {
    // Holds its own copies of the name and the reader, since it runs during the parse, after this
    // call has returned.
    const auto store = [name, read = std::move(read)](const std::string& text) {
        try {
            read(text);
        } catch (const Mistake& mistake) {
            // Both Parse methods catch only CLI::ParseError, so a bare Mistake would slip past
            // them. This type derives from it and adds the option's name.
            throw CLI::ValidationError(name, mistake.what());
        }
    };
    m_App->add_option_function<std::string>(name, store, help)->type_name(valueName);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        m_App->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& mistake) {
        // A request for help arrives as an exception too. For that, exit prints the help and
        // returns 0; for a mistake it prints the message and returns another status.
        return m_App->exit(mistake);
    }
}

void CommandLine::Parse(const std::string& line) {
    try {
        m_App->parse(line);
    } catch (const CLI::ParseError& mistake) {
        throw Mistake(mistake.what());
    }
}

std::size_t CommandLine::Count(const std::string& name) const {
    return m_App->count(name);
}

}  // namespace ebrin
