#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class WorldText;

/// Shows the name of an object in the interface text beside it.
class UITextCopyName : public Component {
public:
    COMPONENT(UITextCopyName, Component, source)

    Ref<SceneObject> source;

    void OnUpdate() override;
};

/// Keeps the world text beside it the same as another.
class TextMeshCopyText : public Component {
public:
    COMPONENT(TextMeshCopyText, Component, source)

    Ref<WorldText> source;

    void OnUpdate() override;
};

/// Follows an object along the chosen axes.
class CopyPosition : public Component {
public:
    COMPONENT(CopyPosition, Component, x, y, z, target)

    bool x = false;
    bool y = false;
    bool z = false;
    OptionalRef<SceneObject> target;

    void OnUpdate() override;
};

/// Keeps a scene's object on the local player, so that its effects play there.
class FollowLocalPlayer : public Component {
public:
    COMPONENT(FollowLocalPlayer, Component)

    void OnLateUpdate() override;
};

}  // namespace ebrin
