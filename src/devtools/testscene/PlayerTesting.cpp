/*
 * Runs the test avatar. At the start it lists body parts and begins a routine that loads their
 * textures, queues one compositor job for each facing, waits for all the results and has
 * m_PlayerTextures turn them into sprites. Meanwhile OnUpdate steers the agent and drives the
 * compositor, OnFixedUpdate shows the sprite that fits the animator's time, and OnLateUpdate tells
 * the animator how the agent moves. The routine and the updates meet only in the sprite tables, so
 * the avatar can already walk while it is still undressed.
 */
#include "devtools/testscene/PlayerTesting.h"

#include <algorithm>
#include <array>

#include "appearance/cameras/CameraMMO2D.h"
#include "appearance/compositor/SpritesManager.h"
#include "appearance/fading/FadeObstruction.h"
#include "appearance/layers/LayersNumberTemplate.h"
#include "appearance/sprites/SubAnimation.h"
#include "devtools/testscene/PlayerTexturesTesting.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "foundation/controls/Controls.h"
#include "foundation/controls/Focus.h"
#include "foundation/geometry/Directions.h"
#include "foundation/look/BodyPartTemplate.h"
#include "world/navigation/NavMeshAgent2D.h"

namespace ebrin {
namespace {

// Template ids of the starting look. AddBodyPart passes over one that has no template.
constexpr std::array<std::uint32_t, 7> kAvatarBodyParts{7, 8, 10, 11, 12, 13, 14};

// The ids 16 and 17 share slot 1, and an id that is not listed gets slot 0.
std::int16_t SlotOfTestItem(std::int32_t id) {
    switch (id) {
        case 9: return 13;
        case 10: return 8;
        case 11: return 9;
        case 12: return 15;
        case 13: return 7;
        case 14: return 6;
        case 16:
        case 17: return 1;
        default: return 0;
    }
}

/// What the compositor needs for the four facings. Entry i of every list is the same body part.
struct AvatarLayers {
    LayerNumbers m_Numbers;
    std::array<TextureLayers, kFacings.size()> m_Facings;

    // Takes a part only if it has a texture for every facing and a layer number. Both tests come
    // before the first push, because a part that got into one list but not into another would
    // shift all later entries onto the wrong layer.
    void Add(const BodyPart& part) {
        const BodyPartTexture textures = part.Textures();
        part.IncrLoader();
        if (!std::ranges::all_of(kFacings, [&](Direction facing) { return textures.Facing(facing) != nullptr; })) {
            return Log::Info("NULL TEXTURE ");
        }
        const auto number = LayersNumberTemplate::m_Template()->GetLayerNumberForBodyPart(textures.m_Category);
        if (!number) return;

        m_Numbers.push_back(number);
        for (const Direction facing : kFacings)
            m_Facings[ToUnderlying(facing)].push_back({{}, textures.Facing(facing)});
    }
};

void ShowAvatarFrame(const SubAnimation& layer, const std::string& clip, int frame) {
    const std::optional<SpriteTable>& table = layer.m_SpritesToAnimate;
    // A layer without a table is set to no sprite. With one, the sprite is found by a name made of
    // clip and frame.
    layer.renderer->SetSprite(table ? FindSprite(*table, Utils::FrameName(clip, frame)) : nullptr);
}

}  // namespace

REGISTER_COMPONENT(PlayerTesting);

void PlayerTesting::AddStuff(std::int32_t id) {
    // The id must lie within 0 to 65535, as it is narrowed here while RemoveStuff compares the
    // whole number.
    m_Inventory.push_back({.m_Id = static_cast<std::uint16_t>(id), .m_Amount = 1, .m_Slot = SlotOfTestItem(id)});
}

void PlayerTesting::RemoveStuff(std::int32_t id) {
    // Takes out every item with that id, and changes nothing when there is none.
    std::erase_if(m_Inventory, [id](const Item& item) { return item.m_Id == id; });
}

// Only the list grows here. The picture changes with the next RefreshImageOfPlayer.
void PlayerTesting::AddBodyPart(std::uint32_t templateId) {
    const BodyPart part{templateId};
    if (!part.TemplateExists()) return;
    for (const BodyPartTextureName& entry : part.Template()->m_BodyPartTexturesName) {
        m_BodyPartList.push_back({templateId, /*m_Display=*/true, entry.m_Category});
    }
}

Routine PlayerTesting::RefreshImageOfPlayer() {
    AvatarLayers layers;
    // A copy, because the loop waits between parts, and an AddBodyPart in that time could move the
    // elements of the member list.
    const std::vector<BodyPart> parts = m_BodyPartList;
    for (const BodyPart& part : parts) {
        co_await part.LoadTextures(this);
        layers.Add(part);
    }

    // A job can come back after a "/tp" has taken this avatar and this routine away.
    const auto finished = std::make_shared<std::size_t>(0);
    for (const Direction facing : kFacings) {
        // Holds its own references to the textures and the counter, and none to the routine's
        // locals.
        const auto store = [textures = m_PlayerTextures, finished,
                            facing](std::shared_ptr<const TexturePlayer> result) {
            if (textures) textures->m_Textures[ToUnderlying(facing)] = std::move(result);
            // An answer with a null result counts too, since the wait below ends only when every
            // facing has answered.
            ++*finished;
        };
        SpritesManager::Instance().AddQueryToQueue(0, facing, layers.m_Numbers, layers.m_Facings[ToUnderlying(facing)],
                                                   store);
    }
    // Waits for this routine's own results and also for any other refresh that is still cutting
    // sprites, so that two of them do not mix their strips in the same tables.
    while (*finished < kFacings.size() || m_PlayerTextures->m_IsInSetSpriteNameProcess) {
        Log::Info("End Update Texture {}", *finished);
        co_await NextFrame{};
    }

    // No co_await stands between the last test and this line, so no other routine can step in
    // between. The flag then stays set across all the waits below.
    m_PlayerTextures->m_IsInSetSpriteNameProcess = true;
    for (const Direction facing : kFacings) {
        co_await m_PlayerTextures->UpdateTexture(facing, m_PlayerTextures->m_Textures[ToUnderlying(facing)]);
    }
    m_PlayerTextures->m_IsInSetSpriteNameProcess = false;
}

void PlayerTesting::OnStart() {
    // Comes before the routine below, which puts jobs into the manager's queue.
    SpritesManager::Instance().Launch();
    // Any scene can be named on the console, also one that has nothing to follow with.
    if (const Ref<Camera> camera = Camera::Main()) {
        if (const auto follower = camera->Object().GetComponent<CameraMMO2D>()) follower->target = Ref(&Object());
    }
    Object().GetComponentInChildren<FadeObstructionWith>()->Track();
    for (const std::uint32_t templateId : kAvatarBodyParts) AddBodyPart(templateId);
    // The parts have to be listed by now, because the routine works on the list as it finds it.
    StartRoutine(RefreshImageOfPlayer());
}

void PlayerTesting::OnFixedUpdate() {
    const float time = animator->NormalizedTime(0);
    // Only the part after the point counts, so the times 0.25 and 2.25 both give the frame a
    // quarter of the way through the clip.
    const int frame = TruncateToInt((time - std::floor(time)) * kFramesPerClip);
    // The exchange stores the new frame and returns the old one, so sprites are looked up only
    // when the frame has changed.
    if (std::exchange(l_CurrentFrameNumberOld, frame) == frame) return;

    // The top body follows animator layer 0 and the bottom body layer 1, so the two can play
    // different clips at the same frame number.
    ShowAvatarFrame(*m_SubAnimationTopBody, animator->CurrentClipName(0), frame);
    ShowAvatarFrame(*m_SubAnimationBottomBody, animator->CurrentClipName(1), frame);
}

void PlayerTesting::OnUpdate() {
    WSADHandling();
    SpritesManager::Instance().Update();
}

void PlayerTesting::OnLateUpdate() {
    const Vec2 look = Utils::OrthonormalVector2(m_Agent->m_Direction);
    // The comparison leaves a margin, so a tiny remainder of velocity does not count as walking.
    animator->SetBool("MOVING", !NearlyEqual(m_Agent->velocity(), Vec2()));
    animator->SetFloat("LookX", look.x);
    animator->SetFloat("LookY", look.y);
    animator->SetFloat("Speed", m_Agent->speed());
}

Vec2 PlayerTesting::GetJoystickOrInput() {
    return Controls::WalkDirection();
}

void PlayerTesting::WSADHandling() {
    // Makes a diagonal as fast as a straight walk: (1, 1) becomes about (0.71, 0.71) before it is
    // multiplied by the speed.
    const Vec2 direction = Normalized(GetJoystickOrInput());
    if (direction == Vec2()) {
        // The movement is reset once, at the first update without a direction after a walk. Later
        // idle updates leave the agent alone.
        if (std::exchange(m_LastDirectionWSADHandling, Vec2()) != Vec2()) Extensions::ResetMovement(*m_Agent);
    } else if (!UIUtils::AnyInputActive()) {
        m_Agent->SetVelocity(direction * m_Agent->speed());
        // Kept to show later that there is a walk to reset.
        m_LastDirectionWSADHandling = direction;
    }
}

}  // namespace ebrin
