#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

/// What a player sees of the interface and the world, worked out without drawing.
namespace ebrin::journey::Sight {

/// The object itself, or the one that a component is on.
SceneObject& ObjectOf(Referent& thing);

/// Switched off or faded out; in the interface, also wholly off screen or masked away.
bool IsHidden(Referent& thing);

/// Nothing when that is off screen or masked away.
std::optional<Vec2> CenterOnScreen(SceneObject& object);

/// Sorts the objects of the interface from back to front.
std::vector<std::int64_t> DrawOrderOf(SceneObject& object);

/// What takes the pointer at that point, in front of the object and not part of it.
Ref<SceneObject> CoverOf(SceneObject& object, Vec2 point);

struct VisibleText {
    SceneObject* m_Object = nullptr;
    /// Without markup.
    std::string m_Text;
};

/// Those of the interface, then those of the world. Empty ones are left out.
std::vector<VisibleText> Texts();

/// The object that shows those words: alone rather than in a longer text, and uncovered rather than covered.
SceneObject* FindText(std::string_view words);

}  // namespace ebrin::journey::Sight
