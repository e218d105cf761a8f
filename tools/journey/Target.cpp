/*
 * Turns one argument of a step into a place in the scene and tells whether the player can see or
 * press it. The constructor parses the argument and throws runtime_error for a malformed path,
 * before any object is looked up. Resolve then walks the path afresh at each call, so a target may
 * lead nowhere at first and somewhere later. Shown and PointToPress report what is not so yet as
 * NotYet, which the steps let out inside Await.
 */
#include "journey/Target.h"

#include <cctype>

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "journey/Sight.h"

namespace ebrin::journey {
namespace {

/// How far a path has come: an object or a component, or the elements of a list field.
struct Waypoint {
    std::vector<AnyRef> m_References;
    bool m_IsList = false;

    Referent* Single() const { return m_References.empty() ? nullptr : m_References.front().Target(); }
};

Waypoint FirstOfClass(const std::string& name) {
    Ref<Component> first;
    for (const Ref<Component>& component : World::Current().Instances(*ComponentType::Find(name))) {
        if (component && component->Object().IsActiveInHierarchy()) return {{component}};
        if (!first) first = component;
    }
    return {{first}};
}

Waypoint Follow(const Waypoint& from, const std::string& name) {
    const SceneObject& object = Sight::ObjectOf(*from.Single());
    std::vector<Ref<Component>> components = object.GetComponents<Component>();
    // The component that the path stands on goes first, so its own field wins over one of the same
    // name on a neighbour.
    if (auto* named = dynamic_cast<Component*>(from.Single())) components.insert(components.begin(), named);
    for (const Ref<Component>& component : components) {
        const std::vector<FieldInfo>& fields = component->Type().m_Fields;
        const auto field = std::ranges::find(fields, name, &FieldInfo::m_Name);
        // A listed field ends the search even when it holds nothing; it never falls back to a
        // descendant of that name.
        if (field != fields.end()) return {component->ReferencesIn(name), field->m_IsList};
    }
    return {{object.FindDescendant(name)}};
}

Waypoint Follow(const Waypoint& from, int index) {
    if (!from.m_IsList) return {{Sight::ObjectOf(*from.Single()).Child(index)}};
    if (index >= std::ssize(from.m_References)) return {};
    return {{from.m_References[static_cast<std::size_t>(index)]}};
}

}  // namespace

Target::Target(Arguments& arguments) {
    // Asked before Word takes the argument, since afterwards it would tell of the next one.
    const bool isText = arguments.NextIsQuoted();
    m_Name = arguments.Word();
    if (isText) {
        // A route must not stop working when the monkey has changed the language.
        m_Text = m_Name.starts_with('@') ? Phrase::FromKey(m_Name.substr(1)) : Phrase(m_Name);
        return;
    }

    // `Shop.m_Slots[2].icon` becomes "Shop", "m_Slots", 2, "icon": the dots part it first, then
    // `m_Slots[2]` falls into `m_Slots` and `2]`.
    for (const std::string_view part : Split(m_Name, '.')) {
        const std::vector<std::string_view> pieces = Split(part, '[');
        m_Path.emplace_back(std::string(pieces[0]));
        for (const std::string_view piece : std::span(pieces).subspan(1)) {
            const auto index = ParseNumber<std::uint16_t>(piece.substr(0, piece.size() - 1));
            if (!index || !piece.ends_with(']')) throw std::runtime_error(m_Name + " has a malformed index");
            m_Path.emplace_back(int{*index});
        }
    }

    // A misspelt field must not pass for a hidden one.
    const ComponentType* type = ComponentType::Find(std::get<std::string>(m_Path[0]));
    if (!type) throw std::runtime_error(m_Name + " does not begin with a component class");
    const std::string* field = m_Path.size() > 1 ? std::get_if<std::string>(&m_Path[1]) : nullptr;
    // A capital marks the name of an object, which passes unchecked; any other name right after
    // the class must be one of its listed fields.
    const bool isObjectName = field && std::isupper(static_cast<unsigned char>(field->c_str()[0]));
    if (field && !isObjectName && std::ranges::count(type->m_Fields, *field, &FieldInfo::m_Name) == 0) {
        throw std::runtime_error(fmt::format("{} lists no field {}", type->m_Name, *field));
    }
}

Referent* Target::Resolve() const {
    if (m_Path.empty()) return m_Text.Get().empty() ? nullptr : Sight::FindText(m_Text.Get());

    Waypoint at = FirstOfClass(std::get<std::string>(m_Path[0]));
    for (const auto& step : std::span(m_Path).subspan(1)) {
        // A list whose first element is null can still be indexed: `[1]` may lead on where `[0]`
        // does not. Any other step from nothing ends the walk.
        if (!at.Single() && !(at.m_IsList && std::holds_alternative<int>(step))) return nullptr;
        at = std::visit([&at](const auto& way) { return Follow(at, way); }, step);
    }
    return at.Single();
}

bool Target::IsShown() const {
    Referent* found = Resolve();
    return found && !Sight::IsHidden(*found);
}

SceneObject& Target::Shown() const {
    Referent* found = Resolve();
    if (!found && m_Path.empty()) throw NotYet("no visible text holds \"{}\"", m_Text.Get());
    if (!found) throw NotYet("{} leads to nothing", m_Name);
    SceneObject& object = Sight::ObjectOf(*found);
    if (Sight::IsHidden(*found)) throw NotYet("{} is hidden", object.Path());
    return object;
}

Vec2 Target::PointToPress() const {
    SceneObject& object = Shown();
    const std::optional<Vec2> center = Sight::CenterOnScreen(object);
    if (!center) throw NotYet("{} is off screen, or scrolled out of view", object.Path());
    // The cover is sought at the very point returned, so a target with only its edge covered can
    // still be pressed.
    if (const Ref<SceneObject> cover = Sight::CoverOf(object, *center)) {
        throw NotYet("{} is covered by {}", object.Path(), cover->Path());
    }
    return *center;
}

}  // namespace ebrin::journey
