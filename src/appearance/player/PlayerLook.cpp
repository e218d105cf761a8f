/*
 * Holds the parts of the player that decide how it looks to a viewer: skin, body parts, name,
 * tint, health bar, seat on a mount and the cameras that follow it. The methods are mostly
 * independent and work on the player's own fields. Optional pieces such as the name label or bar
 * canvas are checked for null before use.
 */
#include "appearance/cameras/CameraMMO2D.h"
#include "appearance/cameras/CameraMMO2DMap.h"
#include "appearance/fading/FadeObstruction.h"
#include "appearance/player/PlayerSkin.h"
#include "appearance/sprites/PlayerTextures.h"
#include "appearance/views/UIBarCanvas.h"
#include "appearance/views/UIIndicatorPlayer.h"
#include "appearance/views/UIOverHeadIcon.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "foundation/catalogues/ClientScriptableItem.h"
#include "foundation/look/ClientSpriteSkin.h"
#include "foundation/look/ClientSpriteWeapon.h"
#include "world/creatures/Mount.h"
#include "world/player/Player.h"

namespace ebrin {

REMOTE_BODY(Player, RpcRedraw);
REMOTE_BODY(Player, CmdSetPlayerPhysCharAndRedraw);
REMOTE_BODY(Player, TargetSendUpdateEntityOverHeadIcon);

void Player::UpdateSkinPlayer() {
    if (!m_PlayerTextures) return;
    AssetRef<ClientSpriteWeapon> weapon;
    // A negative index means that no sword was found. The skin is then applied with a null weapon.
    if (const int sword = GetIndexOfCastWeapon(eWeaponType::Sword); sword >= 0) {
        weapon =
            ClientSpriteWeapon::GetClientSpriteWeapon(static_cast<std::uint16_t>(m_Inventory[sword].m_ItemVisualId));
    }
    m_PlayerTextures->UpdateTexturesSkin(
        ClientSpriteSkin::GetClientSpriteSkins(static_cast<std::uint16_t>(m_CurrentSkin)), weapon);
}

void Player::RefreshForDummyPlayer() {
    if (!m_IsDummyForCharCreation) return;
    // The race number serves directly as the skin number, so it has to be copied before the
    // textures are updated.
    m_CurrentSkin = m_Characteristic.m_Race;
    UpdateSkinPlayer();
}

void Player::OnCmdSetPlayerPhysCharAndRedraw(const PhysicalCharacteristic& characteristic, const NullableString& name) {
    // The whole record is stored first, because SetPlayerSkin reads the chosen hair and face from
    // it. The redraw comes last, after the body parts are rebuilt.
    m_Characteristic = characteristic;
    // An empty name means keep the present one.
    if (!name.empty()) {
        SetName(name);
        if (m_NameOverlay) m_NameOverlay->SetText(name);
    }
    Utils::SetPlayerSkin(*this, m_Characteristic.m_Race);
    RpcRedraw();
}

void Player::OnTargetSendUpdateEntityOverHeadIcon(std::uint32_t netId, OverHeadIconPreset preset) {
    const Ref<Entity> entity = Utils::GetEntityWithNetID(netId);
    // An id that matches no entity, or an entity without an icon, is ignored.
    if (entity && entity->m_OverHeadIcon) entity->m_OverHeadIcon->ChangeState(preset);
}

void Player::UpdateColorFilterFromAura() {
    // White multiplies to no change, so a player without an aura tint gets its own colours back.
    for (const auto& sprite : BodySprites()) sprite->SetColor(AuraColorFilter().value_or(Color::White()));
}

void Player::UnloadPlayerTextures(std::span<const Item> items) {
    for (const Item& item : items) {
        // Items with id 0 or without a client record are skipped, since the result of the lookup
        // is dereferenced unchecked.
        if (item.m_Id == 0 || !ClientScriptableItem::HasClientScriptableItem(item.m_Id)) continue;
        ClientScriptableItem::GetClientScriptableItem(item.m_Id)->DesincrLoader();
    }
}

void Player::UpdateFullName() {
    const std::string& title = m_CurrentTitle.m_TitleString;
    // At level 12 without a title, Ana reads "Ana Lv.12". With the title Knight she reads "Knight
    // Ana" or "Ana Knight", and the level is left out.
    switch (m_CurrentTitle.m_Type) {
        case eTitleType::None: m_FullName = Name() + " Lv." + std::to_string(m_Level); break;
        case eTitleType::BeforeName: m_FullName = title + " " + Name(); break;
        case eTitleType::AfterName: m_FullName = Name() + " " + title; break;
    }
}

// The name colour needs a local player to compare with. The bar does not: without one it still
// shows for a player flagged OpenPVP.
void Player::UpdateNameOverlayColorAndBarCanvas() {
    const Ref<Player> viewer = Utils::ClientLocalPlayer();
    if (viewer && m_NameOverlay && m_NameOverlay->Object().IsActive()) m_NameOverlay->SetColor(NameColorFor(viewer));

    if (!m_BarCanvas) return;
    const bool showsHealth = HasFlag(PlayerFlags::OpenPVP) || (viewer && viewer->IsInPartyWith(*this));
    showsHealth ? m_BarCanvas->ShowAll() : m_BarCanvas->HideAll();
}

// The first match decides. A party member keeps the party colour even if not an ally, while a
// friend who is not an ally gets the enemy colour. The viewer must not be null.
Color Player::NameColorFor(const Ref<Player>& viewer) const {
    if (viewer->IsInPartyWith(*this)) return nameOverlayPartyColor;
    if (!IsAlly(viewer)) return nameOverlayEnemyColor;
    if (viewer->IsFriendWith(*this)) return nameOverlayPartyColor;
    return m_GuildList.contains(m_Id) ? nameOverlayGuildColor : nameOverlayDefaultColor;
}

// Runs at each animator update and acts on the change between foot and saddle. IsDismountFinished
// must turn false once the positions are stored, or the next update would store the raised ones
// over them.
void Player::ApplyMountSeatOffset() {
    constexpr float kRiderLabelHeight = 4;
    if (!m_SubAnimationTopBody || !m_SubAnimationBottomBody || !m_NameOverlayPosition) return;
    SubAnimation& top = *m_SubAnimationTopBody;
    const SpriteRenderer& legs = *m_SubAnimationBottomBody->renderer;
    if (!top.renderer->GetSprite()) return;

    if (const Ref<Mount> mount = ActiveMount(); mount && legs.GetSprite()) {
        // The standing positions are saved before the label and the upper body are moved below, so
        // that dismounting can restore them.
        if (IsDismountFinished()) {
            m_TopBodyPosition = top.RestPosition();
            m_NormalNameOverlayPosition = m_NameOverlayPosition->LocalPosition();
        }
        legs.Object().SetActive(false);
        m_NameOverlayPosition->SetLocalPosition({m_NameOverlayPosition->LocalPosition().x, kRiderLabelHeight, 0});
        if (mount->seat) top.SetRestPosition(mount->seat->LocalPosition());
    } else if (!IsDismountFinished()) {
        // The exchange hands back the saved position and empties the field in one step.
        top.SetRestPosition(std::exchange(m_TopBodyPosition, {}));
        m_NameOverlayPosition->SetLocalPosition(std::exchange(m_NormalNameOverlayPosition, {}));
        legs.Object().SetActive(true);
    }
}

// Points the cameras at this player and sets up what only the viewed player has. If several
// cameras carry a follower, m_CameraMMO2D keeps the last one.
void Player::TakeOverTheView() {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (const auto follower = camera->Object().GetComponent<CameraMMO2D>()) {
            follower->target = &Object();
            follower->m_Player = this;
            m_CameraMMO2D = follower;
        }
        if (const auto map = camera->Object().GetComponent<CameraMMO2DMap>()) map->target = &Object();
    }
    if (const auto silhouette = Object().GetComponentInChildren<FadeObstructionWith>()) silhouette->Track();
    if (m_IndicatorPlayerPrefab)
        Instantiate(m_IndicatorPlayerPrefab, Pose{Object().Position()}, &Object())->m_Target = this;
}

}  // namespace ebrin
