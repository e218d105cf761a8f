#pragma once

// The classes that an entity's listed fields refer to. Only for the source that registers a kind of entity.

#include "appearance/feedback/DamagePopup.h"
#include "appearance/sprites/SubAnimation.h"
#include "appearance/views/UIBarCanvas.h"
#include "appearance/views/UIBubbleDialogue.h"
#include "appearance/views/UIOverHeadIcon.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "net/interest/NetworkProximityGridChecker.h"
#include "world/navigation/NavMeshAgent2D.h"
