#pragma once

#include "appearance/sprites/SubAnimation.h"
#include "engine/render/world/SpriteRenderer.h"
#include "world/player/Player.h"

namespace ebrin {

/// Shifts an entity's picture for a hit. Locally, since a killing blow topples it before the push is taken back.
inline void PushFigure(const Entity& entity, Vec2 push) {
    if (const auto* player = dynamic_cast<const Player*>(&entity)) {
        for (const auto& half : {player->m_SubAnimationBottomBody, player->m_SubAnimationTopBody}) {
            if (half) half->Push(push);
        }
    } else if (const Ref<SpriteRenderer> sprite = entity.SpriteEntity()) {
        sprite->Object().SetLocalPosition(Vec2(sprite->Object().LocalPosition()) + push);
    }
}

}  // namespace ebrin
