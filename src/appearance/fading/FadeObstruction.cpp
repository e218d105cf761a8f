/*
 * Fades decor while it covers a tracked collider and restores it afterwards. FadeOnObstruct keeps
 * its renderer in a static list while it is visible, and FadeObstructionWith hands over the
 * colliders. Each fixed update, FadeObstruction tests that list against its colliders and compares
 * the outcome with the one before.
 */
#include "appearance/fading/FadeObstruction.h"

#include "engine/core/ProcessState.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"

namespace ebrin {
namespace {

constexpr float kFadeRange = 10;

// A lower y counts as nearer to the viewer: decor at y 1 can hide a collider at y 4, but not the
// reverse.
bool IsInFront(const SpriteRenderer& decor, const Collider2D& collider) {
    const Vec3 front = decor.Object().Position();
    const Vec3 back = collider.Object().Position();
    return front.y < back.y && glm::distance(front, back) < kFadeRange && decor.Bounds().Overlaps(collider.Bounds());
}

bool IsAmong(const std::vector<Ref<SpriteRenderer>>& list, const Ref<SpriteRenderer>& decor) {
    return std::ranges::find(list, decor) != list.end();
}

}  // namespace

REGISTER_COMPONENT(FadeObstruction);
REGISTER_COMPONENT(FadeObstructionWith);
REGISTER_COMPONENT(FadeOnObstruct);

std::vector<Ref<SpriteRenderer>> FadeObstruction::m_FadeObstruct;
ON_PROCESS_RESET(FadeObstruction::m_FadeObstruct.clear());

// Removes one entry only. Adding doesn't look for duplicates, so a collider added twice has to be
// removed twice.
void FadeObstruction::RemovebjectToFadeWith(const Ref<Collider2D>& collider) {
    const auto found = std::ranges::find(m_ObjectToFadeWith, collider);
    if (found != m_ObjectToFadeWith.end()) m_ObjectToFadeWith.erase(found);
}

void FadeObstruction::AddObstructObject(const Ref<SpriteRenderer>& decor) {
    if (!IsAmong(m_FadeObstruct, decor)) m_FadeObstruct.push_back(decor);
}

void FadeObstruction::RemoveObstructObject(const Ref<SpriteRenderer>& decor) {
    std::erase(m_FadeObstruct, decor);
}

bool FadeObstruction::HidesSomething(const SpriteRenderer& decor) const {
    return std::ranges::any_of(m_ObjectToFadeWith, [&](const auto& collider) { return IsInFront(decor, *collider); });
}

void FadeObstruction::OnFixedUpdate() {
    if (Utils::IsServer()) return;
    // HidesSomething dereferences each collider, so the empty references have to go first.
    std::erase_if(m_ObjectToFadeWith, std::logical_not());

    // Alpha is set only on a change. If A and B were faded and now B and C are in front, C fades,
    // B is left alone and A gets its base alpha back. Decor that left the static list while faded
    // is restored the same way.
    Decor inFront;
    for (const auto& decor : m_FadeObstruct) {
        if (!decor || !HidesSomething(*decor)) continue;
        if (!IsAmong(m_DecorsInCache, decor)) decor->SetAlpha(m_AlphaColorChanged);
        inFront.push_back(decor);
    }
    for (const auto& decor : m_DecorsInCache) {
        if (decor && !IsAmong(inFront, decor)) decor->SetAlpha(m_AlphaColorBase);
    }
    m_DecorsInCache = std::move(inFront);
}

void FadeObstructionWith::Track() const {
    if (const auto fader = FindFirst<FadeObstruction>()) {
        fader->AddObjectToFadeWith(Object().GetComponent<CapsuleCollider2D>());
    }
}

void FadeOnObstruct::OnCreate() {
    m_SpriteRenderer->VisibilityChanged().Connect(this, [this](bool visible) {
        visible ? FadeObstruction::AddObstructObject(m_SpriteRenderer)
                : FadeObstruction::RemoveObstructObject(m_SpriteRenderer);
    });
}

}  // namespace ebrin
