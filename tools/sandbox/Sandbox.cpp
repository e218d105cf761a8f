/*
 * Holds the topics, timers and commands, and drives them from the thread that calls Update and
 * Execute. Topics are registered as start functions, and starting one constructs it, which adds
 * its commands. Execute finds a command by its name, runs it on the remaining words and returns
 * what it printed.
 */
#include "sandbox/Sandbox.h"

#include <utility>

#include "engine/core/Guard.h"

namespace ebrin::sandbox {
namespace {

// A static inside a function is built on first use, so registration at start-up does not depend on
// the order in which source files are initialised.
std::vector<void (*)(Sandbox&)>& RegisteredTopics() {
    static std::vector<void (*)(Sandbox&)> topics;
    return topics;
}

// Takes words up to the first with a character outside the set: "lobby wait on|off" gives "lobby
// wait", as '|' ends it.
std::string NameIn(std::string_view usage) {
    std::string name;
    for (const std::string_view word : Words(usage)) {
        if (word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string_view::npos) break;
        name.append(name.empty() ? "" : " ").append(word);
    }
    return name;
}

}  // namespace

Sandbox::Sandbox() {
    AddCommand("help [WORD]", "lists the commands, or those that begin with the word", [this](Arguments& arguments) {
        const std::string start = arguments.Text();
        for (const auto& [name, entry] : m_Commands) {
            if (name.starts_with(start)) Print(fmt::format("{:<44} {}", entry.m_Usage, entry.m_Summary));
        }
    });
}

// A topic may use those it builds on to the last, and they were started before it.
Sandbox::~Sandbox() {
    // Timers go first, since their actions may refer to topics.
    m_Timers.clear();
    while (!m_Topics.empty()) m_Topics.pop_back();
}

void Sandbox::Register(void (*start)(Sandbox&)) {
    RegisteredTopics().push_back(start);
}

void Sandbox::StartEveryTopic() {
    for (const auto start : RegisteredTopics()) start(*this);
}

void Sandbox::Update() {
    // Counted by index, because an update may start another topic and so move the vector's
    // storage.
    for (std::size_t i = 0; i < m_Topics.size(); ++i) Guarded(nullptr, [&] { m_Topics[i]->Update(); });
    // The time is read once and compared strictly, so an action that schedules itself with no
    // delay waits for the next Update instead of looping here. Each timer leaves the map before it
    // runs.
    for (const double now = Now(); !m_Timers.empty() && m_Timers.begin()->first < now;) {
        Guarded(nullptr, m_Timers.extract(m_Timers.begin()).mapped());
    }
}

double Sandbox::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

void Sandbox::After(double seconds, std::function<void()> action) {
    m_Timers.emplace(Now() + seconds, std::move(action));
}

void Sandbox::AddCommand(std::string usage, std::string summary, Command command) {
    const std::string name = NameIn(usage);
    if (!m_Commands.try_emplace(name, CommandEntry{std::move(usage), std::move(summary), std::move(command)}).second) {
        throw std::logic_error(fmt::format("Two commands are named '{}'", name));
    }
}

std::string Sandbox::Execute(std::string_view line) {
    // In reverse order "lobby wait" comes before "lobby", so the longest name wins.
    const std::string padded = std::string(Trim(line)) + ' ';
    for (auto entry = m_Commands.rbegin(); entry != m_Commands.rend(); ++entry) {
        const auto& [name, command] = *entry;
        // The added blanks make names match whole words: "lobby waiting" is not "lobby wait", but
        // "lobby" with an argument.
        if (!padded.starts_with(name + ' ')) continue;
        Arguments arguments(std::string_view(padded).substr(name.size()));
        m_Output.clear();
        command.m_Run(arguments);
        // Checked afterwards, since only the command knows how many words it takes.
        arguments.ExpectEnd();
        return std::exchange(m_Output, {});
    }
    throw Refusal("there is no such command: try 'help'");
}

void Sandbox::Print(std::string_view line) {
    m_Output.append(line).push_back('\n');
}

}  // namespace ebrin::sandbox
