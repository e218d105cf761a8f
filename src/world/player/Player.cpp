/*
 * Runs the life of a character on a client and sorts other entities into friends and foes.
 * DeclareState lists the synchronised values; the hooks store the new value and then refresh the
 * skin, name or overlay that shows it. OnStartClient enters the player in m_OnlinePlayers and
 * OnDestroy takes it out, while UpdateClient keeps the name and the berserk look current between
 * them and handles input. The OnTarget methods at the end carry out remote calls.
 */
#include "world/player/Player.h"

#include "appearance/EntityParts.h"
#include "appearance/sprites/PlayerTextures.h"
#include "appearance/views/UIIndicator.h"
#include "appearance/views/UIIndicatorPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Register.h"
#include "foundation/log/TovraLog.h"
#include "foundation/runtime/Objects.h"
#include "foundation/scenes/LoadingScreen.h"
#include "net/lobby/LobbyWindows.h"
#include "net/map/NetworkMap.h"
#include "world/WorldNotices.h"
#include "world/chat/Chat.h"
#include "world/movement/NetworkNavMeshAgentRubberbanding2D.h"

namespace ebrin {
namespace {

constexpr std::uint32_t kBerserkSpell = 28;
constexpr Vec3 kNormalScale{1};
constexpr Vec3 kBerserkScale{1.2f, 1.2f, 1};
constexpr Color kBerserkTint = Color::FromBytes(179, 76, 76);

}  // namespace

REGISTER_COMPONENT(Player);
REMOTE_BODY(Player, TargetCaracteristicsSync);
REMOTE_BODY(Player, TargetSendUpdateEntityGlitterState);
REMOTE_BODY(Player, TargetPrintLoadingScreenForTime);

std::map<std::uint32_t, Ref<Player>> Player::m_OnlinePlayers;
Ref<UIIndicator> Player::m_Indicator;
Ref<CameraMMO2D> Player::m_CameraMMO2D;
ON_PROCESS_RESET(Player::m_OnlinePlayers.clear());

// The respawn time starts at the present, so no wait is pending until another value arrives.
Player::Player() : PlayerCommands(this), PlayerCalls(this), m_RespawnTimeEnd(static_cast<float>(Network::Time())) {}

void Player::DeclareState(SyncLayout& layout) {
    Entity::DeclareState(layout);
    layout.Lists(m_Inventory);
    layout.Values(m_Id, m_Characteristic, Hooked{m_CurrentSkin, &Player::OnCurrentSkinChanged},
                  Hooked{m_CurrentWeaponSkin, &Player::OnCurrentWeaponChanged}, m_RespawnTimeEnd,
                  Hooked{m_PlayerFlag, &Player::OnPlayerFlagChanged}, Hooked{m_CurrentTitle, &Player::OnTitleChanged},
                  m_Berserk, m_PartyInviteFromCharacterName, mp_ActiveMount, m_TimerComboSlice, m_ChargeNova,
                  m_ChargeNovaProgess, nextRiskyActionTime, _nextTarget,
                  Hooked{m_GuildName, &Player::OnGuildNameChanged});
}

void Player::OnCreate() {
    if (m_PlayerTextures) {
        m_PlayerTextures->m_OnPortraitChanged.Connect(this,
                                                      [this](const AssetRef<Sprite>& face) { m_Portrait = face; });
    }
    Utils::InvokeMany<Player>(*this, "Awake_");
}

void Player::OnStartClient() {
    // Only the local player loads zones and sets triggers off.
    if (Utils::ClientLocalPlayer()) {
        ebrin::Destroy(m_EnvironementLoadingCollider);
        ebrin::Destroy(Object().GetComponent<Rigidbody2D>());
    }

    UpdateSkinPlayer();
    // Assigning replaces an older object of the same character, so the latest one to start holds
    // the entry.
    m_OnlinePlayers[m_Id] = this;
    // One entry for each menu slot: the default size of 11 gives the ids 0 to 10.
    for (std::uint32_t id = 0; id < m_ShortCutMenuSize; ++id) m_ShortCut.push_back({id});

    Entity::OnStartClient();
    UpdateFullName();
    UpdateNameOverlayColorAndBarCanvas();
}

void Player::OnStartLocalPlayer() {
    LobbyWindows::m_PartyInvite.Connect(this,
                                        [this](const std::string& from) { m_PartyInviteFromCharacterName = from; });

    NetworkMap::m_SwitchingServer = false;
    TakeOverTheView();

    // Sent last, when the view and the invitation handler are already in place.
    CmdLocalPlayerIsInit();
}

void Player::OnStart() {
    Entity::OnStart();
    // Picks handlers by the start of their name, such as Start_OnDungeon.
    Utils::InvokeMany<Player>(*this, "Start_");
}

void Player::UpdateClient() {
    // Compared first, because this runs every frame and the text seldom changes.
    if (m_NameOverlay && m_NameOverlay->GetText() != m_FullName) m_NameOverlay->SetText(m_FullName);
    UpdateBerserkLook();
    HandleInput();
}

void Player::UpdateBerserkLook() {
    // The scale tells which look it has, so that the tint is written only when that changes.
    const bool isBerserk = HasAura(kBerserkSpell);
    // Compares with the scale of the opposite look. With the aura, a scale of 1 goes on to become
    // 1.2, and at 1.2 the next frame returns here. A scale that is neither of the two is left
    // alone.
    if (!NearlyEqual(Object().LocalScale(), isBerserk ? kNormalScale : kBerserkScale)) return;
    for (const auto& sprite : BodySprites()) sprite->SetColor(isBerserk ? kBerserkTint : Color::White());
    Object().SetLocalScale(isBerserk ? kBerserkScale : kNormalScale);
}

void Player::OnDestroy() {
    Entity::OnDestroy();
    // The marker is shared by the whole class, so another player that leaves must not take it
    // along.
    if (IsLocalPlayer()) ebrin::Destroy(m_Indicator);
    // An object lasts until the end of its frame, by when the same character may have been spawned again.
    std::erase_if(m_OnlinePlayers, [this](const auto& entry) { return entry.second == this; });
}

void Player::OnCurrentSkinChanged(std::uint32_t skin) {
    // Stored before the redraw, which takes its frames from the skin.
    m_CurrentSkin = skin;
    UpdateSkinPlayer();
}

void Player::OnCurrentWeaponChanged(std::uint32_t weaponSkin) {
    m_CurrentWeaponSkin = weaponSkin;
    UpdateSkinPlayer();
}

void Player::OnPlayerFlagChanged(PlayerFlags flags) {
    m_PlayerFlag = flags;
    UpdateNameOverlayColorAndBarCanvas();
}

void Player::OnTitleChanged(const Title& title) {
    m_CurrentTitle = title;
    // The full name can contain the title, so it is built again for any player; the notice goes
    // out for the local one alone.
    UpdateFullName();
    if (IsLocalPlayer()) WorldNotices::m_TitleChanged.Emit();
}

void Player::OnGuildNameChanged(const NullableString& name) {
    m_GuildName = name;
    if (m_GuildOverlay) m_GuildOverlay->SetText(name);
}

bool Player::CanAttack(const Ref<Entity>& other) const {
    // Nothing can be attacked if it is missing, is the player itself, or if either side has no
    // health left.
    if (!other || other == this || m_Health == 0 || other->m_Health == 0) return false;
    if (const Ref<Player> player = other.As<Player>()) return !player->IsInPartyWith(*this);
    return other->IsMonster() && !IsAlly(other);
}

bool Player::IsAlly(const Ref<Entity>& other) const {
    if (!other) return false;
    if (other == this) return true;
    // The monster decides. The cast is needed because the reference it takes is to a non-const
    // entity, while this method is const.
    if (other->IsMonster()) return other->IsAlly(const_cast<Player*>(this));
    const Ref<Player> player = other.As<Player>();
    if (!player) return false;
    // Outside a party, two players are opponents only if both have OpenPVP; with the flag on just
    // one of them they still count as allies.
    return IsInPartyWith(*player) || !HasFlag(PlayerFlags::OpenPVP) || !player->HasFlag(PlayerFlags::OpenPVP);
}

std::vector<Ref<SpriteRenderer>> Player::BodySprites() const {
    std::vector<Ref<SpriteRenderer>> sprites;
    // Bottom first, then top. A template may lack either layer, so the result can hold fewer than
    // two renderers, or none.
    for (const auto& layer : {m_SubAnimationBottomBody, m_SubAnimationTopBody}) {
        if (layer) sprites.push_back(layer->renderer);
    }
    return sprites;
}

PlayerLogContext Player::LogContext() const {
    return {m_Account_id, m_Id, m_MapID, Position(), m_State, m_Health, m_Mana};
}

Vec2 Player::petDestination() const {
    // Without a collider the width is 0, and the pet comes to the player's own position.
    const float width = collider ? collider->Bounds().Size().x : 0;
    // One body width against the right axis: at (3, 1) with a width of 0.5 and the axis (1, 0)
    // this gives (2.5, 1). Normalising keeps the object's scale from stretching the distance.
    return Position() - Normalized(Object().LocalToWorld().m_Right) * width;
}

void Player::OnTargetCaracteristicsSync(const Caracteristics& caracteristics) {
    m_Caracteristics = caracteristics;
    Log::Info("Update characteristics client");
}

void Player::OnTargetSendUpdateEntityGlitterState(std::uint32_t netId, bool activate) {
    const Ref<Entity> entity = Utils::GetEntityWithNetID(netId);
    // The id may match no entity here, and an entity may have no glitter; both cases are passed
    // over.
    if (entity && entity->m_Glitter) entity->m_Glitter->SetActive(activate);
}

void Player::OnTargetPrintLoadingScreenForTime(float seconds) {
    if (LoadingScreen::m_Instance) LoadingScreen::m_Instance->PrintLoadingScreen(seconds);
}

}  // namespace ebrin
