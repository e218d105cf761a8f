/*
 * Adds a title and difficulty icons to the general queue invitation, then leaves the map, the
 * panel and the countdown to Offer.
 */
#include "hud/queue/UILFGDungeonInvite.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/text/ClientScriptableString.h"
#include "hud/registry/BalancePrefabs.h"
#include "world/WorldNotices.h"

namespace ebrin {

REGISTER_COMPONENT(UILFGDungeonInvite);

void UILFGDungeonInvite::OnCreate() {
    // The base connects the notice of withdrawal here; without this call a withdrawn invitation
    // would stay open.
    UIQueueInvite::OnCreate();
    WorldNotices::m_QueueInviteAnswered.Connect(this, [this] { Hide(); });
}

void UILFGDungeonInvite::Show(std::uint32_t mapId, eLFGType type, std::uint8_t difficulty, std::int32_t milliseconds) {
    UIUtils::BalancePrefabs(m_IconPrefab, difficulty, m_DifficultyIcons);
    // A type that is neither of these two leaves the title as it was.
    if (type == eLFGType::Dungeon) nameText->SetText(Localised(eClientStrings::DungeonReady));
    if (type == eLFGType::Battleground) nameText->SetText(Localised(eClientStrings::ArenaReady));
    Offer(mapId, milliseconds);
}

}  // namespace ebrin
