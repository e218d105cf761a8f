#pragma once

#include "engine/core/Color.h"
#include "world/objects/MonsterTriggerEvent.h"

namespace ebrin {

class Animator;
class NetworkBehaviorUtilityInt;
class SpriteRenderer;

struct SpellAndColor {
    std::int32_t m_SpellId = 0;
    Color m_Color;
    std::int32_t m_GroundEffectSpellId = 0;
    FIELDS(SpellAndColor, m_SpellId, m_Color, m_GroundEffectSpellId)
};

/// A crystal in the colour of the spell that the server has given it. A new colour comes halfway through a swap.
class CrystalTriggeredEvent : public MonsterTriggerEvent {
public:
    COMPONENT(CrystalTriggeredEvent, MonsterTriggerEvent, m_CrystalSprite, m_NetworkBehaviorUtility, m_Spells,
              m_Animator, m_SpwanMonsterIDs, m_SpwanMonsterLevel, m_SpwanMonsterScaleLevelMax, m_MonsterAtSameTime,
              m_MaxMonsterSpawn)

    Ref<SpriteRenderer> m_CrystalSprite;
    /// Holds the server's index into m_Spells.
    Ref<NetworkBehaviorUtilityInt> m_NetworkBehaviorUtility;
    std::vector<SpellAndColor> m_Spells;
    Ref<Animator> m_Animator;

    // The guards that the server calls up
    std::vector<std::uint32_t> m_SpwanMonsterIDs;
    std::uint8_t m_SpwanMonsterLevel = 0;
    std::uint8_t m_SpwanMonsterScaleLevelMax = 0;
    std::uint8_t m_MonsterAtSameTime = 0;
    std::uint32_t m_MaxMonsterSpawn = 0;

    void OnUpdate() override;

private:
    static constexpr float kSwapSeconds = 2;

    void SetSwapping(bool swapping);
    void AdvanceSwap();
    void ShowColor() const;

    std::int32_t m_CrystalSpellActiveIndex = -1;
    float m_TimeToSwapColor = kSwapSeconds;
    bool m_ShouldSwapColor = false;
    bool m_ColorHasBeenInit = false;
};

}  // namespace ebrin
