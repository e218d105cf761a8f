#pragma once

#include <variant>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Phrases.h"
#include "journey/Journey.h"

namespace ebrin::journey {

/// What a step points at: a "visible text", the "@Key" of one in the player's language, or `Class.field[n].field`.
///
/// A path starts at the first active component of that class, or the first at all. `.name` follows a listed field, of
/// that component or of another on its object, or else finds the descendant of that name. `[n]` is an element of a list
/// field, or else a child.
class Target {
public:
    /// Takes the next argument. Throws when it is malformed, or names a class that does not exist.
    explicit Target(Arguments& arguments);

    /// Throws NotYet while there is no such thing, or the player cannot see it.
    SceneObject& Shown() const;
    bool IsShown() const;

    /// Its centre on the screen. Also throws NotYet while that is off screen or covered.
    Vec2 PointToPress() const;

    /// As it was written.
    const std::string& Name() const { return m_Name; }

private:
    Referent* Resolve() const;

    std::string m_Name;
    Phrase m_Text;
    /// Empty for a text.
    std::vector<std::variant<std::string, int>> m_Path;
};

}  // namespace ebrin::journey
