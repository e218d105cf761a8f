#pragma once

#include "engine/physics/Collider2D.h"

namespace ebrin {

class MusicManager;

/// A zone with music of its own. It does not ask what entered: its collider's layers decide that.
class MusicOnCollider : public Component, public TriggerListener {
public:
    COMPONENT(MusicOnCollider, Component, m_IndexAudio)

    void OnStart() override;
    void OnTriggerEnter(Collider2D&) override { SwitchTo(m_IndexAudio); }
    void OnTriggerExit(Collider2D&) override { SwitchTo(0); }

private:
    void SwitchTo(int index);

    int m_IndexAudio = 0;
    Ref<MusicManager> m_MusicManager;
};

}  // namespace ebrin
