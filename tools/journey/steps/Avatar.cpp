#include "appearance/sprites/SubAnimation.h"
#include "devtools/testscene/PlayerTexturesTesting.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Find.h"
#include "foundation/look/BodyPartTemplate.h"
#include "journey/Target.h"

namespace ebrin::journey {
namespace {

/// `avatar dressable`: the test scene has its body parts. `avatar drawn`: the test avatar is composed and shown.
void Avatar(Journey& journey, Arguments& arguments) {
    const bool wantsDrawn = arguments.Word() == "drawn";
    journey.Await([&] {
        if (BodyPartTemplate::m_CacheBodyPartTemplate.empty()) throw NotYet("the body parts are not loaded");
        if (!wantsDrawn) return;
        const auto textures = FindFirst<PlayerTexturesTesting>();
        if (!textures || textures->m_IsInSetSpriteNameProcess || !textures->m_TopBody->renderer->GetSprite()) {
            throw NotYet("the avatar is not drawn");
        }
    });
}

}  // namespace

REGISTER_STEP("avatar", Avatar);

}  // namespace ebrin::journey
