#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/Picture.h"
#include "engine/core/Ref.h"

namespace ebrin {

class BindContext;
class SceneObject;
class UiRect;
struct DataNode;

/// How one property of one object changes over a clip. Content writes it as one text, each key a share of the clip's
/// length and a value:
///
///     "scale smooth 0:1 0.3:1.2,0.8 1:1"        "Panel.alpha 0:0 0.2:1"        "Glow.color 0:#ffffff 1:#ff8040"
struct AnimationTrack {
    enum class Property {
        /// "x,y", added to where the object rests.
        Position,
        /// Degrees, added likewise.
        Rotation,
        /// One factor or "x,y", on its resting scale.
        Scale,
        /// Of its sprite, image or text, keeping the alpha.
        Color,
        /// Of its canvas group, or else of its sprite, image or text.
        Alpha,
        /// 0 or 1, held until the next key.
        Active,
    };

    using Value = glm::vec4;

    struct Key {
        float m_Time = 0;
        Value m_Value;
    };

    /// The name of a descendant; empty for the object itself.
    std::string m_Target;
    Property m_Property = Property::Position;
    /// Eases in and out of every key.
    bool m_IsSmooth = false;
    std::vector<Key> m_Keys;

    void Bind(const DataNode& node, BindContext& context);
    Value Sample(float time) const;
};

/// A track at work on an object. When other code writes the property meanwhile, that becomes its resting value.
class TrackPlayer {
public:
    /// The track must outlive the player. Throws when `root` has no such descendant.
    TrackPlayer(const AnimationTrack& track, SceneObject& root);

    void Apply(float time);
    /// Puts the property back to rest.
    void Restore();

private:
    using Value = AnimationTrack::Value;

    Value Read() const;
    void Write(const Value& value) const;

    const AnimationTrack* m_Track;
    Ref<SceneObject> m_Object;
    /// Layout owns the position of an interface object, so its offset is what moves.
    Ref<UiRect> m_Rect;
    Picture m_Picture;
    Value m_Rest;
    Value m_Written;
};

}  // namespace ebrin
