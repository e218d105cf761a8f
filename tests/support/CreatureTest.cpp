/*
 * Builds creatures for tests out of XML text, for a process that acts as a client or as a server.
 * The templates share one animator controller, registered in the test's inline content as "any",
 * so that content must exist before a creature is made. On the server's side an object is placed
 * first and spawned afterwards, and a player is then also listed as online.
 */
#include "tests/support/CreatureTest.h"

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/scene/format/AssetType.h"
#include "tests/support/OpenGround.h"

namespace ebrin {
namespace {

// Put in as the element's opening, so the attribute joins those that Creature adds itself.
constexpr std::string_view kPlayerKind = R"(Player m_PlayerSyncToOwner=".")";
constexpr std::string_view kPlayerParts = "<PlayerSyncToOwner/><NetworkName/><Rigidbody2D/>";

}  // namespace

CreatureTemplates::CreatureTemplates(InlineContent& content) {
    AddOpenGround();
    const DataNode controller = DataNode::FromJson(R"({
        "bools": "MOVING CASTING DEAD HASLOOT JUSTSPAWN HASTARGET Roll IsSwaping",
        "floats": "LookX LookY Speed CAST_TIME DirectionX DirectionY endTime",
        "integers": "SKILL_ID=-1 PHASE=-1 AnimationState",
        "layers": [{"states": [{"name": "Stop"}]}]})");
    const AssetType& type = *AssetType::Find("AnimatorController");
    BindContext context(content);
    // The asset is stored under its name and bound in place, so the controller that creatures
    // refer to is the one filled from the JSON.
    type.m_Bind(*(content.m_Assets["any"] = type.m_Create()), controller, context);
}

std::string CreatureTemplates::Creature(std::string_view kind, std::string_view more) {
    return fmt::format(R"(
        <object id="root">
          <NetworkIdentity/>
          <{} m_Agent="." collider="." animator="."/>
          <NavMeshAgent2D/><CircleCollider2D offset="0 0.5"/><SpriteRenderer/><Animator controller="any"/>
          {}
        </object>)",
                       kind, more);
}

void CreatureTemplates::Cast(Entity& caster, std::uint32_t spellId, double seconds) {
    // The count before adding is the index of the new skill: with two skills present it is 2.
    caster.m_CurrentSkill = caster.m_Skills.Count();
    caster.m_Skills.Add({.m_Id = spellId, .m_CastTimeEnd = Network::Time() + seconds});
}

// PlayerTest is the first base, so m_Content is ready when the templates use it.
CreatureTest::CreatureTest() : CreatureTemplates(*m_Content) {
    m_PlayerTemplate = MakeTemplate(Creature(kPlayerKind, kPlayerParts));
}

void CreatureTest::Sync() {
    Deliver();
    RunFrames();
}

ServerRoleTest::ServerRoleTest() : CreatureTemplates(*m_Content) {
    Device::SetHasGraphicsDevice(false);
    m_Server.Activate();
}

SceneObject& ServerRoleTest::ServeObject(std::string xml, Vec2 position) {
    SceneObject& object = *Spawn(std::move(xml));
    // Position and agent are both set before the spawn, so that the object enters the network
    // where it belongs. Objects without an agent only need the position.
    object.SetPosition(position);
    if (const auto agent = object.GetComponent<NavMeshAgent2D>()) agent->Warp(position);
    m_Server.Spawn(object);
    return object;
}

Ref<Player> ServerRoleTest::ServePlayer(Vec2 position) {
    const Ref<Player> player = Serve<Player>(Creature(kPlayerKind, kPlayerParts), position);
    // The key is the net id, so this has to come after Serve, which spawns the object.
    Player::m_OnlinePlayers[player->NetId()] = player;
    return player;
}

}  // namespace ebrin
