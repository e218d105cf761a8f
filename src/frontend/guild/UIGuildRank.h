#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/records/Social.h"

namespace ebrin {

class Image;
class Sprite;
class Text;

/// The badge of a rank.
class UIGuildRank : public Component {
public:
    COMPONENT(UIGuildRank, Component, m_Text, m_RankBackground, m_MasterBackground, m_OfficerBackground,
              m_MemberBackground)

    /// An unknown rank changes nothing.
    void SetRankVisual(eGuildRanks rank);

    Ref<Text> m_Text;

private:
    void Paint(const std::string& name, const AssetRef<Sprite>& background, bool isMaster);

    Ref<Image> m_RankBackground;
    OptionalRef<Image> m_MasterBackground;
    AssetRef<Sprite> m_OfficerBackground;
    AssetRef<Sprite> m_MemberBackground;
};

}  // namespace ebrin
