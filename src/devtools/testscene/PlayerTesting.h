#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/Item.h"
#include "foundation/records/Look.h"

namespace ebrin {

class Animator;
class NavMeshAgent2D;
class PlayerTexturesTesting;
class SubAnimation;

/// The avatar of the offline test scene: it walks without a server, and the compositor draws it from body parts.
class PlayerTesting : public Component {
public:
    COMPONENT(PlayerTesting, Component, m_Agent, animator, m_SubAnimationTopBody, m_SubAnimationBottomBody,
              m_PlayerTextures)

    // Items are only kept; they do not change the look.
    void AddStuff(std::int32_t id);
    void RemoveStuff(std::int32_t id);

    /// One layer for each category of that template, if there is one.
    void AddBodyPart(std::uint32_t templateId);
    Routine RefreshImageOfPlayer();

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<NavMeshAgent2D> m_Agent;
    std::vector<Item> m_Inventory;
    std::vector<BodyPart> m_BodyPartList;

private:
    static Vec2 GetJoystickOrInput();
    void WSADHandling();

    Ref<Animator> animator;
    Ref<SubAnimation> m_SubAnimationTopBody;
    Ref<SubAnimation> m_SubAnimationBottomBody;
    Ref<PlayerTexturesTesting> m_PlayerTextures;
    Vec2 m_LastDirectionWSADHandling;
    int l_CurrentFrameNumberOld = 0;
};

}  // namespace ebrin
