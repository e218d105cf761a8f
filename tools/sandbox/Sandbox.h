#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Macros.h"
#include "sandbox/Arguments.h"

/// Makes a topic part of every whole sandbox. Written after the class, in its source file.
#define REGISTER_TOPIC(Class) \
    EBRIN_AT_START_UP(        \
        ::ebrin::sandbox::Sandbox::Register([](::ebrin::sandbox::Sandbox& sandbox) { sandbox.Get<Class>(); }))

namespace ebrin::sandbox {

constexpr const char* kLoopback = "127.0.0.1";

/// One subject that the sandbox knows about. Its constructor takes the Sandbox, gets the topics that it builds on, and
/// adds its commands and handlers.
class Topic {
public:
    Topic() = default;
    Topic(const Topic&) = delete;
    Topic& operator=(const Topic&) = delete;
    virtual ~Topic() = default;

    /// Every few milliseconds.
    virtual void Update() {}
};

/// The client's test peer: a set of topics on one thread, and the commands that drive them.
class Sandbox {
public:
    using Command = std::function<void(Arguments&)>;

    /// Starts without topics, so that a test gets only those it asks for.
    Sandbox();
    ~Sandbox();

    static void Register(void (*start)(Sandbox&));
    void StartEveryTopic();

    /// The one topic of that class, started when it is first asked for.
    template <std::derived_from<Topic> T>
    T& Get() {
        Topic*& topic = m_TopicsByClass[typeid(T)];
        if (!topic) topic = m_Topics.emplace_back(std::make_unique<T>(*this)).get();
        return static_cast<T&>(*topic);
    }

    void Update();

    /// Seconds since it started.
    double Now() const;
    void After(double seconds, std::function<void()> action);

    /// `usage` is the command's name, one or more lower-case words, and then its arguments: "lobby wait on|off".
    void AddCommand(std::string usage, std::string summary, Command command);

    /// Gives what the command printed. Throws Refusal.
    std::string Execute(std::string_view line);
    void Print(std::string_view line);

    // What the client is told. Topics fill them in as they start.
    std::map<std::string, std::string> m_ClientConfig;
    std::string m_ContentRoot;

private:
    struct CommandEntry {
        std::string m_Usage;
        std::string m_Summary;
        Command m_Run;
    };

    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<Topic>> m_Topics;
    std::map<std::type_index, Topic*> m_TopicsByClass;
    std::map<std::string, CommandEntry> m_Commands;
    std::multimap<double, std::function<void()>> m_Timers;
    std::string m_Output;
};

}  // namespace ebrin::sandbox
