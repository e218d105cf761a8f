/*
 * Each spawn command picks templates from the summon list, and Spawn copies one, grounds it on the
 * current visitor's map, prepares it to be seen and hands it to the map server. The copies are
 * remembered in m_Spawned in the order they were made. The cast, state and hurt commands act on
 * the last of them, so they need an earlier spawn and otherwise throw a Refusal. Update works
 * apart from the commands and removes bullets that have reached their target.
 */
#include "sandbox/world/Showcase.h"

#include "engine/scene/Find.h"
#include "foundation/catalogues/ScriptableSummonList.h"
#include "foundation/runtime/Role.h"
#include "foundation/text/Characters.h"
#include "net/components/NetworkBehaviorUtilityInt.h"
#include "net/map/NetworkManagerMMO.h"
#include "sandbox/combat/Casting.h"
#include "sandbox/combat/Combat.h"
#include "world/bosses/BlackChickenElite.h"
#include "world/bosses/PsyManjiElite.h"
#include "world/bosses/PupuceScript.h"
#include "world/bosses/TetrayacElite.h"
#include "world/creatures/Pet.h"
#include "world/creatures/Summonable.h"
#include "world/effects/AreaSkillEffect.h"
#include "world/effects/OneTimeTargetSkillEffect.h"
#include "world/effects/Projectile.h"
#include "world/objects/AreaTriggerContact.h"
#include "world/objects/InteractableObject.h"
#include "world/objects/ItemDrop.h"
#include "world/objects/MagneticObject.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr Vec2 kUsualOffset{2, 0};
// Cells fill row by row from the top left. The middle column lies at x 0, and the rows at y 2.8,
// 0.8, -1.2 and so on, so no cell falls exactly on the player.
constexpr int kGridColumns = 9;
constexpr Vec2 kGridFirstCell{-8, 2.8f};
constexpr Vec2 kGridPitch{2, -2};
/// How far a drop leaps and a projectile flies.
constexpr Vec2 kShortHop{0.5f, -0.5f};
constexpr int kRootSteps = 2;
constexpr double kRootSeconds = 7;

/// "Cursed Chest" is "cursed-chest".
std::string CommandName(const SceneObject& original) {
    // Names that differ only in case, or in a space against a hyphen, come out the same.
    std::string name = Characters::ToLower(original.Name());
    std::ranges::replace(name, ' ', '-');
    return name;
}

// The object must already stand in its final place, because the nearby point is worked out from
// its position. Each component is looked up independently, so an object with several gets all the
// matching settings.
void SetUpToShow(SceneObject& object, Player& player) {
    const Vec2 nearby = object.Position2D() + kShortHop;
    // A template whose maximum health is 0 still gets 1 point of health.
    if (const auto entity = object.GetComponent<Entity>()) entity->m_Health = std::max(entity->m_MaxHealth, 1u);
    if (const auto pet = object.GetComponent<Pet>()) pet->_owner = &player;
    if (const auto summoned = object.GetComponent<Summonable>()) summoned->_owner = &player;
    if (const auto area = object.GetComponent<AreaSkillEffect>()) area->_caster = &player;
    if (const auto effect = object.GetComponent<SkillEffect>()) {
        effect->_caster = &player;
        effect->_positionTarget = nearby;
        if (effect.As<OneTimeTargetSkillEffect>()) effect->_target = &player;
    }
    if (const auto drop = object.GetComponent<ItemDrop>()) drop->m_EndPosition = nearby;
    if (const auto magnet = object.GetComponent<MagneticObject>()) magnet->m_PositionEnd = player.Position();
    // Only the roots kind of trigger takes these values. Its end is a moment on the network clock,
    // not a duration: set at time 100, it is 107.
    if (const auto area = object.GetComponent<AreaTriggerContact>(); area && area->m_Id == area->kRootsId) {
        area->m_Data = kRootSteps;
        area->m_DataVector1 = kShortHop;
        area->m_DataVector2 = -kShortHop;
        area->m_DataDouble = Network::Time() + kRootSeconds;
    }
}

// Throws instead of returning null, so callers can use the result unchecked.
Monster& MonsterOn(const SceneObject& object) {
    if (const Ref<Monster> monster = object.GetComponent<Monster>()) return *monster;
    throw Refusal("{} is no monster", object.Name());
}

}  // namespace

REGISTER_TOPIC(Showcase);

// The command handlers capture this object, so it must live as long as they can be called.
Showcase::Showcase(Sandbox& sandbox) : m_Sandbox(sandbox), m_Maps(sandbox.Get<MapServer>()) {
    // The elites choose their victims from this registry, which is a client's own wherever one shares the process.
    m_Maps.OnEntering([](Visitor& visitor) {
        if (Utils::IsServer()) Player::m_OnlinePlayers[visitor.As<Player>().m_Id] = visitor.As<Player>();
    });

    sandbox.AddCommand("spawn NAME [X Y]", "puts a template there, seen from the player",
                       [this](Arguments& arguments) { SpawnNamed(arguments); });
    sandbox.AddCommand("spawn all", "puts one of each around the player", [this](Arguments&) { SpawnAll(); });
    sandbox.AddCommand("spawn list", "names the templates", [this](Arguments&) {
        for (const auto& original : Templates()) m_Sandbox.Print(CommandName(*original));
    });
    sandbox.AddCommand("spawn clear", "removes what these commands have spawned", [this](Arguments&) { Clear(); });
    sandbox.AddCommand("spawn cast SPELL", "makes the latest cast; the elites' spells are 216 to 222",
                       [this](Arguments& arguments) { Cast(arguments.Number<std::uint32_t>()); });
    sandbox.AddCommand("spawn state NUMBER", "opens, recolours, enrages, rolls or stuns the latest",
                       [this](Arguments& arguments) { SetState(arguments.Number()); });
    sandbox.AddCommand("spawn hurt AMOUNT", "wounds or kills the latest", [this](Arguments& arguments) {
        m_Sandbox.Get<Combat>().Hurt(MonsterOn(Latest()), arguments.Number(), nullptr);
    });
}

void Showcase::Update() {
    // An elite fires its bullets and forgets them.
    for (const Ref<Projectile>& bullet : FindAll<Projectile>()) {
        // The caster may be gone, so it is tested before its components are read. A bullet without
        // one, or one fired by another kind of caster, is left alone.
        const Ref<Entity> caster = bullet->caster();
        const bool hasArrived = NearlyEqual(bullet->Object().Position2D(), bullet->TargetPoint());
        if (hasArrived && caster && caster->Object().GetComponent<PsyManjiElite>()) bullet->Destroy();
    }
}

// Built afresh on each call, in catalogue order. Empty entries and players are left out, while a
// template listed twice appears twice.
std::vector<Ref<SceneObject>> Showcase::Templates() {
    std::vector<Ref<SceneObject>> templates;
    for (const auto& list : m_Sandbox.Get<Stage>().Catalogue<ScriptableSummonList>("summonlist")) {
        for (const Ref<SceneObject>& original : list->m_GameObjects) {
            if (original && !original->GetComponent<Player>()) templates.push_back(original);
        }
    }
    return templates;
}

void Showcase::SpawnNamed(Arguments& arguments) {
    const std::string name = arguments.Word();
    // Braces make X be read before Y. Each falls back on its own, so giving only 3 yields the
    // offset (3, 0).
    const Vec2 offset{arguments.Number(kUsualOffset.x), arguments.Number(kUsualOffset.y)};
    for (const auto& original : Templates()) {
        // When several templates share a command name, the first in the list wins.
        if (CommandName(*original) == name) return Spawn(original, offset);
    }
    throw Refusal("there is no template '{}': see 'spawn list'", name);
}

void Showcase::SpawnAll() {
    for (int cell = 0; const auto& original : Templates()) {
        // Cell 10 is column 1 of row 1, which gives (-8, 2.8) + (2, -2) = (-6, 0.8).
        Spawn(original, kGridFirstCell + kGridPitch * Vec2(cell % kGridColumns, cell / kGridColumns));
        ++cell;
    }
}

void Showcase::Spawn(const Ref<SceneObject>& original, Vec2 offset) {
    // Player and map come from the same visitor, so the copy appears on the map where that player
    // is.
    Visitor& visitor = m_Maps.Current();
    Player& player = visitor.As<Player>();
    // Its scripts may spawn other templates, and a server names each by the id under which it is registered.
    NetworkManagerMMO::LoadSpawnableObjects(Templates());

    const Ref<SceneObject> object = Instantiate(original, Pose{Vec3(player.Position() + offset, 0)});
    m_Sandbox.Get<Stage>().SetOnGround(*object, visitor.MapId());
    // Owner, caster and targets are filled in before the server spawns the object, so it does not
    // start without them.
    SetUpToShow(*object, player);
    m_Maps.Server().Spawn(*object, visitor.MapId());
    m_Spawned.push_back(object);
}

void Showcase::Clear() {
    // The list is emptied before the first object is destroyed, so nothing can pick a dying one as
    // the latest. Entries that have already vanished are skipped.
    for (const Ref<SceneObject>& object : std::exchange(m_Spawned, {})) {
        if (object) m_Maps.Server().Destroy(*object);
    }
}

void Showcase::Cast(std::uint32_t spellId) {
    Monster& monster = MonsterOn(Latest());
    Casting& casting = m_Sandbox.Get<Casting>();
    // The spell is taught before the cast begins, and a refused cast does not undo that here.
    casting.Teach(monster, spellId);
    if (!casting.Begin(monster, spellId)) throw Refusal("{} cannot cast now", monster.Name());
}

// One number serves every kind of object, and one with none of these components is left unchanged
// without a message.
void Showcase::SetState(int state) {
    const SceneObject& object = Latest();
    if (const auto usable = object.GetComponent<InteractableObject>()) usable->m_ActualState = state;
    if (const auto crystal = object.GetComponent<NetworkBehaviorUtilityInt>()) crystal->m_IntValue = state;
    // Only the low eight bits are kept, so 258 becomes step 2.
    if (const auto boss = object.GetComponent<PupuceScript>()) boss->m_Step = static_cast<std::uint8_t>(state);
    if (const auto hen = object.GetComponent<BlackChickenElite>()) hen->isRolling = state != 0;
    // This triggers an animation and stores nothing, so 0 has no effect here.
    if (const auto yak = object.GetComponent<TetrayacElite>(); yak && state != 0) yak->RpcTargetTraumaAnim();
}

// Looks at the last entry only: if that object is gone, it refuses and does not fall back to an
// older one. After "spawn all" the latest is the final template of the list.
SceneObject& Showcase::Latest() const {
    if (m_Spawned.empty() || !m_Spawned.back()) throw Refusal("nothing has been spawned");
    return *m_Spawned.back();
}

}  // namespace ebrin::sandbox
