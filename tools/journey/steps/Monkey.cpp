#include <algorithm>
#include <map>
#include <random>
#include <ranges>
#include <set>

#include <fmt/ranges.h>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Selectable.h"
#include "foundation/scenes/LoadingScreen.h"
#include "journey/Pointer.h"
#include "journey/Sight.h"
#include "journey/Target.h"
#include "journey/Windows.h"
#include "net/lobby/LobbyConnector.h"

// `monkey COUNT SEED`: so many random clicks, drags, wheel turns, keys and texts anywhere on the screen, while the
// sandbox now and then drops a link, switches maps, kicks, or opens a window that only a server opens. When the journey
// gives `route` lines, it walks the interface's windows in turn between them, each by its route: it opens the
// window, aims a burst of its actions at it, closes what is open as a player would and checks that nothing is left
// that no button closes. Left outside the world for long, it starts again from the login window and logs in. The same
// seed gives the same actions; every frame still fails on a logged error. The report counts what it did and the
// windows it saw open, so that a long run shows what it reached.

namespace ebrin::journey {
namespace {

/// One action in so many is the sandbox's, this far into them: with a visit every 20 actions, it falls 5 or 15 actions
/// into one, so that a window that it opens has come before the walk's next route begins.
constexpr int kSandboxEvery = 150;
constexpr int kSandboxAt = 5;
constexpr int kLongestHold = 20;
/// Faster than a player's frames: the monkey looks for faults, not for smooth walks.
constexpr int kFrameRate = 240;
constexpr int kReportEvery = 1000;
/// Random input seldom finds its way back in: a kick or a dropped link would leave the rest of a run at the login.
constexpr int kLongestOutside = 200;
/// Windows are looked for after so many actions: a lower bound of those reached, at little cost.
constexpr int kLookEvery = 10;
/// The walk opens its next window after so many actions, and aims the first of them at it.
constexpr int kVisitEvery = 20;
constexpr int kBurst = 12;

/// How a window is opened, how a player leaves it where the close, OK and cancel buttons do not, and what a player
/// does once it is closed: a dungeon run's report, say, waits for the lobby and would cover it on the next visit.
struct Route {
    std::string m_Open;
    std::string m_Leave;
    std::string m_After;
};

/// By the window's name: what the journey's `route` lines say.
std::map<std::string, Route>& Routes() {
    static std::map<std::string, Route> routes;
    return routes;
}

/// `route WINDOW STEPS [| STEPS [| STEPS]]`: how a player, or the sandbox, opens that window for the monkey's walk,
/// how a player leaves it if `tidy` does not, and what a player does once it is closed.
void AddRoute(Journey&, Arguments& arguments) {
    std::string window = arguments.Word();
    const std::string steps = arguments.Rest();
    const std::vector<std::string_view> parts = Split(steps, '|');
    if (parts.size() > 3) throw std::runtime_error("a route has at most three parts");
    const auto part = [&](std::size_t index) {
        return index < parts.size() ? std::string(Trim(parts[index])) : std::string();
    };
    Routes()[std::move(window)] = {part(0), part(1), part(2)};
}

/// By platform, the windows that code rather than the scene takes away from every player there.
std::map<std::string, std::set<std::string>, std::less<>>& Lacking() {
    static std::map<std::string, std::set<std::string>, std::less<>> lacking;
    return lacking;
}

/// `lacks PLATFORM WINDOW`: the walk leaves that window out on that platform.
void AddLack(Journey&, Arguments& arguments) {
    std::string platform = arguments.Word();
    Lacking()[std::move(platform)].insert(arguments.Word());
}

void Follow(Journey& journey, std::string_view steps) {
    for (const std::string_view step : Split(steps, ';')) {
        if (!Trim(step).empty()) journey.Do(Trim(step));
    }
}

/// Closes what is open as a player would, foremost first: by `tidy`, and by the way out of each window that it leaves
/// open. In the world, nothing may be left open then but what goes by itself.
void Settle(Journey& journey, const std::vector<Windows::Window>& windows) {
    journey.Await([&] {
        journey.Do("tidy");
        if (!Network::LocalPlayer()) return;
        std::vector<const Windows::Window*> shown;
        for (const Windows::Window& window : windows) {
            if (window.IsShown()) shown.push_back(&window);
        }
        std::ranges::sort(shown, std::ranges::greater(), [](const Windows::Window* window) {
            return Sight::DrawOrderOf(window->m_Backdrop->Object());
        });
        std::vector<std::string> stuck;
        for (const Windows::Window* window : shown) {
            // A window that moves while open, above the rest say, has a name there that no route gives.
            const auto route = Routes().find(window->m_Name);
            const std::string leave = route == Routes().end() ? "" : route->second.m_Leave;
            if (leave.empty()) {
                stuck.push_back(window->m_Name);
                continue;
            }
            try {
                Follow(journey, leave);
            } catch (const std::exception& failure) {
                // What the monkey pressed last may be answered only now, closing this window or opening another over
                // it: look again.
                if (window->IsShown()) throw NotYet("the way out of {} failed: {}", window->m_Name, failure.what());
            }
            // Its server may answer a few frames later: a second way out meanwhile would find it gone.
            journey.Await([&] {
                if (window->IsShown()) throw NotYet("the way out of {} did not close it", window->m_Name);
            });
            throw NotYet("what {} covered is open", window->m_Name);
        }
        if (!stuck.empty()) throw NotYet("no button closes {}", fmt::join(stuck, ", "));
    });
}

/// `settle`: in a route, what a player does first where a window that waited for this place covers the way on.
void SettleStep(Journey& journey, Arguments&) {
    Settle(journey, Windows::All());
}

/// Links and maps that change under the player, and the windows that only a server opens.
const std::vector<std::string>& SandboxActions() {
    static const std::vector<std::string> actions = {
        "map switch 1", "map switch 2", "map switch 3",   "map switch 4", "map switch 104",    "map drop",
        "lobby drop",   "kick",         "companion come", "spawn all",    "trade invite",      "party invite",
        "guild invite", "arena invite", "dungeon offer",  "hairdresser",  "notice popup Hark",
    };
    return actions;
}

class Monkey {
public:
    Monkey(Journey& journey, std::uint32_t seed) : m_Journey(journey), m_Random(seed) {}

    /// Gives what it did, for the report of a failure.
    std::string Act(int index) {
        if (index % kSandboxEvery == kSandboxAt) return Sandbox();
        const int roll = Below(10);
        if (roll < 4) return Click(Below(5) == 0 ? MouseButton::Right : MouseButton::Left);
        if (roll < 6) return Drag();
        if (roll == 6) return Wheel();
        if (roll == 7) return Write();
        if (roll == 8) return Hold();
        return Key();
    }

    /// Notes those of the windows that are open now.
    void LookAround(const std::vector<Windows::Window>& windows) {
        for (const Windows::Window& window : windows) {
            if (window.IsShown()) m_Windows.insert(window.m_Name);
        }
    }

    void Count(const std::string& done) { ++m_Done[done]; }

    std::string Describe() const {
        std::string done;
        for (const auto& [kind, count] : m_Done) done += fmt::format("{} {}, ", count, kind);
        return fmt::format("{}{} windows seen", done, m_Windows.size());
    }

    const std::set<std::string>& Windows() const { return m_Windows; }

    /// Most actions go there until it is cleared; the rest still go anywhere.
    void Aim(const std::optional<Rect>& rect) { m_Aim = rect; }

private:
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }

    Vec2 Anywhere() {
        if (m_Aim && Below(4) != 0) return Within(*m_Aim);
        const Vec2i size = Screen::Size();
        return {static_cast<float>(Below(size.x)), static_cast<float>(Below(size.y))};
    }

    Vec2 Within(const Rect& rect) {
        const auto along = [this](float from, float to) {
            return from + static_cast<float>(Below(std::max(1, static_cast<int>(to - from))));
        };
        return {along(rect.m_Min.x, rect.m_Max.x), along(rect.m_Min.y, rect.m_Max.y)};
    }

    /// Leaving the game, and the testers' switch that makes the client a server which ends with its lobby link, are
    /// ways out by design, not states to escape from, so the monkey never presses them.
    static bool Quits(Vec2 point) {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kWaysOut = {
            {{"LeaveGame", "quit"}, {"testers", "server"}}};
        const Ref<SceneObject> object = Canvas::ObjectAt(point);
        const Ref<Selectable> control = object ? object->GetComponentInParents<Selectable>() : Ref<Selectable>();
        if (!control) return false;
        const SceneObject& pressed = control->Object();
        return std::ranges::any_of(kWaysOut, [&](const auto& way) {
            return pressed.Name() == way.second && pressed.Path().find(way.first) != std::string::npos;
        });
    }

    /// A point that is safe to press; the mouse is over it already.
    Vec2 Target() {
        Vec2 point = Anywhere();
        while (Quits(point)) point = Anywhere();
        if (!Device::IsMobile()) Input::Post(InputEvent::MouseMove(point));
        return point;
    }

    std::string Click(MouseButton button) {
        if (Device::IsMobile()) button = MouseButton::Left;
        const Vec2 point = Target();
        Pointer::Press(m_Journey, point, button);
        Pointer::Release(m_Journey, button);
        Count(button == MouseButton::Right ? "right clicks" : "clicks");
        return fmt::format("click {} {}", point.x, point.y);
    }

    std::string Drag() {
        const Vec2 from = Target();
        Pointer::Press(m_Journey, from);
        Vec2 to = Anywhere();
        while (Quits(to)) to = Anywhere();
        const Vec2 middle = Lerp(from, to, 0.5F);
        for (const Vec2& point : {middle, to}) {
            Input::Post(Device::IsMobile() ? InputEvent::FingerMove(0, point) : InputEvent::MouseMove(point));
            m_Journey.RunFrames();
        }
        Pointer::Release(m_Journey);
        Count("drags");
        return fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y);
    }

    std::string Wheel() {
        const Vec2 point = Target();
        const auto notches = static_cast<float>(Below(7) - 3);
        Input::Post(InputEvent::Wheel({0, notches}));
        m_Journey.RunFrames();
        Count("wheel turns");
        return fmt::format("scroll {} at {} {}", notches, point.x, point.y);
    }

    std::string Write() {
        static constexpr std::array<std::string_view, 12> kPieces = {"a", "q", "z", "7", " ",  "/",
                                                                     "@", "Ä", "é", "Ж", "中", "."};
        std::string text;
        for (int piece = Below(8) + 1; piece > 0; --piece) text += kPieces[Below(static_cast<int>(kPieces.size()))];
        Input::Post(InputEvent::Text(text));
        m_Journey.RunFrames();
        Count("texts");
        return fmt::format("write \"{}\"", text);
    }

    KeyCode AnyKey() {
        const auto& keys = Enumerators<KeyCode>();
        for (;;) {
            const auto key = static_cast<KeyCode>(keys[Below(static_cast<int>(keys.size()))].m_Value);
            if (key != KeyCode::None && !IsMouseButton(key)) return key;
        }
    }

    std::string Key() {
        const KeyCode key = AnyKey();
        Input::Post(InputEvent::KeyDown(key));
        m_Journey.RunFrames();
        Input::Post(InputEvent::KeyUp(key));
        m_Journey.RunFrames();
        Count("keys");
        return fmt::format("key {}", EnumName(key));
    }

    /// Walking and held shortcuts; now and then with a modifier.
    std::string Hold() {
        static constexpr std::array kHeld = {KeyCode::W,         KeyCode::A,           KeyCode::S,
                                             KeyCode::D,         KeyCode::UpArrow,     KeyCode::LeftArrow,
                                             KeyCode::LeftShift, KeyCode::LeftControl, KeyCode::Space};
        const KeyCode key = kHeld[Below(static_cast<int>(kHeld.size()))];
        const int frames = Below(kLongestHold) + 1;
        Input::Post(InputEvent::KeyDown(key));
        m_Journey.RunFrames(frames);
        std::string done = fmt::format("hold {} for {} frames", EnumName(key), frames);
        if (Below(2) == 0) done += " then " + Key();
        Input::Post(InputEvent::KeyUp(key));
        m_Journey.RunFrames();
        Count("holds");
        return done;
    }

    /// A command that needs a player, or a link, may be refused, which is as good as an idle moment.
    std::string Sandbox() {
        const std::string& command = SandboxActions()[Below(static_cast<int>(SandboxActions().size()))];
        try {
            m_Journey.TellSandbox(command);
        } catch (const NotYet&) {
            Count("refused sandbox commands");
            return "sandbox " + command + " (refused)";
        }
        m_Journey.RunFrames();
        Count("sandbox commands");
        return "sandbox " + command;
    }

    Journey& m_Journey;
    std::mt19937 m_Random;
    std::map<std::string, int> m_Done;
    std::set<std::string> m_Windows;
    std::optional<Rect> m_Aim;
};

/// A lost link takes the client back to the login window from wherever it is; at the login window already, it only logs
/// in.
void ReturnToWorld(Journey& journey) {
    Arguments login("UILogin.panel");
    if (!Target(login).IsShown() || !LobbyConnector::IsUp()) journey.TellSandbox("lobby drop");
    journey.Do("shown UILogin.panel");
    journey.Do("tidy");
    journey.Do("enter");
}

/// The windows in turn, each opened by its route from the world with nothing open, and left by its buttons.
class Walk {
public:
    explicit Walk(Journey& journey) : m_Journey(journey) {
        m_Windows = Windows::All();
        if (const auto lacking = Lacking().find(EnumName(Device::RunningPlatform())); lacking != Lacking().end()) {
            for (const std::string& name : lacking->second) {
                if (std::ranges::find(m_Windows, name, &Windows::Window::m_Name) == m_Windows.end())
                    throw std::runtime_error(fmt::format("{} is lacking, but there is no such window", name));
            }
            std::erase_if(m_Windows,
                          [&](const Windows::Window& window) { return lacking->second.contains(window.m_Name); });
        }
        std::vector<std::string> unrouted;
        for (const Windows::Window& window : m_Windows) {
            if (!Routes().contains(window.m_Name)) unrouted.push_back(window.m_Name);
        }
        if (!unrouted.empty())
            throw std::runtime_error(fmt::format("these windows have no route: {}", fmt::join(unrouted, ", ")));
    }

    /// Gives the window that it opened.
    const Windows::Window& OpenNext() {
        const Windows::Window& window = m_Windows[m_Next++ % m_Windows.size()];
        try {
            Open(window);
        } catch (const std::exception& first) {
            // A fall, or a window that a server opened on the way, a player clears before trying again.
            std::printf("monkey: the route of %s is tried again: %s\n", window.m_Name.c_str(), first.what());
            try {
                Open(window);
            } catch (const std::exception& failure) {
                throw std::runtime_error(
                    fmt::format("the route of {} did not open it: {}", window.m_Name, failure.what()));
            }
        }
        m_Reached.insert(window.m_Name);
        return window;
    }

    /// Closes what is open as a player would, foremost first, and does what the window just walked asks once it is
    /// closed; in the world, nothing may be left open then but what goes by itself.
    void Leave() {
        Settle(m_Journey, m_Windows);
        const std::string& after = Routes().at(m_Windows[(m_Next - 1) % m_Windows.size()].m_Name).m_After;
        if (after.empty() || !Network::LocalPlayer()) return;
        Follow(m_Journey, after);
        Settle(m_Journey, m_Windows);
    }

    std::string Describe() const { return fmt::format("{} of {} windows reached", m_Reached.size(), m_Windows.size()); }

    /// By the names that they had when the walk began.
    const std::vector<Windows::Window>& Windows() const { return m_Windows; }

    /// Throws unless every window was reached.
    void CheckReachedAll() const {
        std::vector<std::string> missed;
        for (const Windows::Window& window : m_Windows) {
            if (!m_Reached.contains(window.m_Name)) missed.push_back(window.m_Name);
        }
        if (!missed.empty())
            throw std::runtime_error(fmt::format("{}; never reached: {}", Describe(), fmt::join(missed, ", ")));
    }

private:
    /// From the world with nothing open.
    void Open(const Windows::Window& window) {
        Settle(m_Journey, m_Windows);
        if (!Network::IsClientActive()) ReturnToWorld(m_Journey);
        m_Journey.Await([] {
            if (!Network::LocalPlayer() || LoadingScreen::m_LoadingScene)
                throw NotYet("the player is not in the world");
        });
        Follow(m_Journey, Routes().at(window.m_Name).m_Open);
        m_Journey.Await([&] {
            if (!window.IsShown()) throw NotYet("it stays hidden");
        });
    }

    Journey& m_Journey;
    std::vector<Windows::Window> m_Windows;
    std::size_t m_Next = 0;
    std::set<std::string> m_Reached;
};

void Play(Journey& journey, Arguments& arguments) {
    const int count = arguments.Number<int>();
    const auto seed = arguments.Number<std::uint32_t>();
    Monkey monkey(journey, seed);
    // The journey's routes, if it gives any, send the monkey through every window.
    std::optional<Walk> walk;
    if (!Routes().empty()) walk.emplace(journey);
    const int frameRate = Application::TargetFrameRate();
    Application::SetTargetFrameRate(kFrameRate);
    std::string last = "none";
    std::string walked;
    int outside = 0;
    for (int index = 0; index < count; ++index) {
        try {
            outside = Network::LocalPlayer() ? 0 : outside + 1;
            if (walk && index % kVisitEvery == 0) {
                last = "a route";
                const Windows::Window& window = walk->OpenNext();
                walked = window.m_Name;
                last = "the route of " + walked;
                monkey.Aim(window.OnScreen());
                monkey.Count("windows opened");
                outside = 0;
            } else if (walk && index % kVisitEvery == kBurst) {
                monkey.Aim(std::nullopt);
                last = "leaving " + walked;
                walk->Leave();
            } else if (outside > kLongestOutside) {
                last = "a return to the world";
                ReturnToWorld(journey);
                monkey.Count("returns to the world");
                outside = 0;
            }
            last = monkey.Act(index);
            if (index % kSandboxEvery == 0) journey.CheckErrors();
            if (index % kLookEvery == 0) monkey.LookAround(walk ? walk->Windows() : Windows::All());
        } catch (const std::exception& failure) {
            throw std::runtime_error(
                fmt::format("at action {} of seed {}, after {}: {}", index, seed, last, failure.what()));
        }
        if ((index + 1) % kReportEvery == 0) {
            std::printf("monkey: %d actions: %s%s\n", index + 1, monkey.Describe().c_str(),
                        walk ? (", " + walk->Describe()).c_str() : "");
            std::fflush(stdout);
        }
    }
    std::printf("monkey: done: %s: %s\n", monkey.Describe().c_str(),
                fmt::format("{}", fmt::join(monkey.Windows(), ", ")).c_str());
    if (walk) std::printf("monkey: %s\n", walk->Describe().c_str());
    std::fflush(stdout);
    Application::SetTargetFrameRate(frameRate);
    if (walk) walk->CheckReachedAll();
}

}  // namespace

REGISTER_STEP("monkey", Play);
REGISTER_STEP("route", AddRoute);
REGISTER_STEP("lacks", AddLack);
REGISTER_STEP("settle", SettleStep);

}  // namespace ebrin::journey
