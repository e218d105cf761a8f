#pragma once

#include "engine/physics/Collider2D.h"

namespace ebrin {

class Monster;

/// Around a character who speaks up when a friend, the local player, walks by.
class TriggerGossipArea : public Component, public TriggerListener {
public:
    COMPONENT(TriggerGossipArea, Component, m_MonsterLinked)

    Ref<Monster> m_MonsterLinked;

    void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace ebrin
