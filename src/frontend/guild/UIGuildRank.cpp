#include "frontend/guild/UIGuildRank.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/ClientScriptableString.h"

namespace ebrin {

REGISTER_COMPONENT(UIGuildRank);

void UIGuildRank::SetRankVisual(eGuildRanks rank) {
    switch (rank) {
        case eGuildRanks::Master: return Paint(Localised(eClientStrings::MasterRank), {}, true);
        case eGuildRanks::Officer: return Paint(Localised(eClientStrings::OfficerRank), m_OfficerBackground, false);
        case eGuildRanks::Member: return Paint(Localised(eClientStrings::Member), m_MemberBackground, false);
    }
}

void UIGuildRank::Paint(const std::string& name, const AssetRef<Sprite>& background, bool isMaster) {
    m_Text->SetText(name);
    m_Text->SetColor(isMaster ? Color::Black() : Color::White());
    m_RankBackground->SetSprite(background);
    m_RankBackground->Object().SetActive(!isMaster);
    if (m_MasterBackground) m_MasterBackground->Object().SetActive(isMaster);
}

}  // namespace ebrin
