/*
 * Keeps the rows and map markers of the party in step with m_PartyMembers, which has one entry for
 * each member id. Adding and removing both end in ShowPartyList, so the panel shows just while
 * there are entries. A move touches the marker alone.
 */
#include <algorithm>

#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "hud/map/UIMap.h"

namespace ebrin {
namespace {

std::uint32_t IdOfMapMember(const UIMapPlayerStruct& entry) {
    return entry.m_MemberInfo.m_ID;
}

}  // namespace

void UIMap::AddPartyMember(const PartyMember& member) {
    // Lookups by id stop at the first match, so a second entry for the same member would leave a
    // row and a marker that moves do not reach.
    RemovePartyMember(member.m_ID);

    UIMapPlayerStruct entry{.m_RowInList = Instantiate(m_UIPartyMemberPrefab, m_UIPartyMemberList),
                            .m_MemberInfo = member};
    entry.m_RowInList->GetComponentInChildren<Text>()->SetText(member.m_Name);
    // Without a prefab for the race m_Arrow stays null, the row keeps its template's picture, and
    // MovePartyMember skips the member.
    if (const Ref<SceneObject> prefab = GetGobFromRace(static_cast<eRace>(member.m_Race))) {
        // The first picture to be shown takes over those who came before it.
        entry.m_Arrow = Instantiate(prefab, Pose{}, m_CurrentMapTexture ? m_CurrentMapTexture : m_IconAnchor->Parent());
        // The row copies the sprite of the marker just made, so list and map show the same
        // picture.
        entry.m_RowInList->GetComponentInChildren<Image>()->SetSprite(
            entry.m_Arrow->GetComponentInChildren<SpriteRenderer>()->GetSprite());
    }
    m_PartyMembers.push_back(std::move(entry));
    ShowPartyList();
}

bool UIMap::RemovePartyMember(std::uint32_t memberId) {
    const auto entry = std::ranges::find(m_PartyMembers, memberId, IdOfMapMember);
    if (entry == m_PartyMembers.end()) return false;
    ebrin::Destroy(entry->m_Arrow);
    ebrin::Destroy(entry->m_RowInList);
    m_PartyMembers.erase(entry);
    ShowPartyList();
    return true;
}

void UIMap::MovePartyMember(std::uint32_t memberId, Vec2 position) {
    const auto entry = std::ranges::find(m_PartyMembers, memberId, IdOfMapMember);
    if (entry != m_PartyMembers.end() && entry->m_Arrow) entry->m_Arrow->SetPosition(position);
}

void UIMap::ShowPartyList() {
    m_UIPartyMemberList->Parent()->SetActive(!m_PartyMembers.empty());
}

}  // namespace ebrin
