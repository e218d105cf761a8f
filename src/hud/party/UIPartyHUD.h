#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Player;
class UIPartyHUDMemberSlot;

/// A frame for each other member of the local player's party.
class UIPartyHUD : public Component {
public:
    COMPONENT(UIPartyHUD, Component, panel, slotPrefab, memberContent)

    void OnUpdate() override;

private:
    void ShowMembers(const Player& player);

    Ref<SceneObject> panel;
    Ref<UIPartyHUDMemberSlot> slotPrefab;
    Ref<SceneObject> memberContent;
};

}  // namespace ebrin
