/*
 * Receives a contact zone's extra values and, for the roots zone, plants roots on the client. One
 * root goes at the centre, and two rows follow the directions in m_DataVector1 and m_DataVector2.
 */
#include "world/objects/AreaTriggerContact.h"

#include "appearance/EntityParts.h"
#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"
#include "world/navigation/NavMeshAgent2D.h"
#include "world/objects/ItemDrop.h"
#include "world/objects/ShrubRoot.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(AreaTriggerContact);

void AreaTriggerContact::DeclareState(SyncLayout& layout) {
    Entity::DeclareState(layout);
    // Servers give these the same dirty bits as the entity's first four values.
    layout.RestartBits();
    layout.Values(m_Data, m_DataDouble, m_DataVector1, m_DataVector2);
}

void AreaTriggerContact::OnStartClient() {
    Entity::OnStartClient();
    if (m_Id == kRootsId && m_DataGob) LayOutRoots();
}

void AreaTriggerContact::LayOutRoots() {
    PlaceRoot(Object().Position());

    const Ref<Player> player = Utils::ClientLocalPlayer();
    // Without a local player's agent there is nothing to test the ground with, so only the centre
    // root is placed.
    if (!player || !player->m_Agent) return;
    // The cap bounds the work whatever count arrives: 3 gives steps 0 to 2 on each side, and a
    // negative count gives none.
    for (int step = 0; step < std::min(m_Data, kMaxRootSteps); ++step) {
        for (const Vec2& side : {m_DataVector1, m_DataVector2}) {
            const Vec2 point = Position() + side * static_cast<float>(step);
            if (IsFinite(point) && Utils::CheckPathFromAgent(*player->m_Agent, point)) PlaceRoot(Vec3(point, 0));
        }
    }
}

void AreaTriggerContact::PlaceRoot(Vec3 position) {
    Instantiate(m_DataGob, Pose{position, {}}, &Object())->GetComponent<ShrubRoot>()->m_EndTimer = m_DataDouble;
}

}  // namespace ebrin
