/*
 * Puts the player fixture on open ground by swapping both templates for ones with agents, so that
 * the inherited spawners make entities that can walk. It also feeds in single input events and
 * registers simple spells for them to cast.
 */
#include "tests/support/WalkingTest.h"

#include "engine/input/Input.h"
#include "tests/support/OpenGround.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {

WalkingTest::WalkingTest() {
    AddOpenGround();
    // Takes the place of the template that PlayerTest has already made. The spawners read the
    // field at each call, so a spawn before this would use the old one.
    m_PlayerTemplate = MakeTemplate(R"(
        <object name="Player" layer="Player">
          <NetworkIdentity/>
          <Player m_PlayerSyncToOwner="." m_Agent="." collider="." m_GlobalCooldown="1.5"/>
          <PlayerSyncToOwner/>
          <CircleCollider2D radius="0.3"/>
          <NavMeshAgent2D _speed="3"/>
          <NetworkNavMeshAgentRubberbanding2D m_Agent="." m_Entity="."/>
          <NetworkNavMeshAgentDirection m_Entity="."/>
        </object>)");
    m_DummyTemplate = MakeTemplate(R"(
        <object name="Dummy" layer="Monster">
          <NetworkIdentity/>
          <Dummy m_Agent="." collider="."/>
          <CircleCollider2D radius="0.3"/>
          <NavMeshAgent2D _speed="3"/>
          <NetworkNavMeshAgent2D agent="."/>
        </object>)");
}

void WalkingTest::Send(InputEvent event) {
    Input::Post(std::move(event));
    Input::BeginFrame(kFrame);
    RunFrames();
    // Moves the input past this event, so that frames which the test runs later do not see it
    // again.
    Input::BeginFrame(kFrame);
}

void WalkingTest::AddSpell(std::uint32_t id, const std::function<void(SpellVisual&)>& setUp) {
    const auto spell = std::make_shared<SpellVisual>();
    spell->m_Id = id;
    SpellEffectVisual& effect = spell->m_Effects.emplace_back();
    effect.m_Id = effect.m_SpellId = id;
    effect.m_Rank = 1;
    effect.m_TargetType = eTargetType::Enemy;
    effect.m_TargetRange = 3;
    effect.m_TargetAngle = 360;
    // Runs after the defaults, so a setup can change the range of 3 or add effects, and before the
    // spell is registered, so that it is complete by then.
    if (setUp) setUp(*spell);
    SpellVisual::AddSpellVisualToSpell(spell);
}

}  // namespace ebrin
