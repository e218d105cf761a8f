#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"

namespace ebrin {

class Sprite;
class SpriteRenderer;

/// The sign over a character that tells what it offers.
class UIOverHeadIcon : public Component {
public:
    COMPONENT(UIOverHeadIcon, Component, m_Icon, m_SmallArrow, m_IconQuestionMark, m_IconExclamationPoint,
              m_IconMainQuestionMark, m_IconMainExclamationMark, m_IconVendor, m_IconRepair, m_Bag, m_Dungeon,
              m_Battleground, m_TransmoIcon, m_SilverSmall)

    OverHeadIconPreset m_CurrentPreset = OverHeadIconPreset::None;
    Ref<SpriteRenderer> m_Icon;
    Ref<SpriteRenderer> m_SmallArrow;

    /// A plain quest never hides a main quest at the same stage.
    void ChangeState(OverHeadIconPreset preset);
    void SetRightIcon();

private:
    AssetRef<Sprite> m_IconQuestionMark;
    AssetRef<Sprite> m_IconExclamationPoint;
    AssetRef<Sprite> m_IconMainQuestionMark;
    AssetRef<Sprite> m_IconMainExclamationMark;
    AssetRef<Sprite> m_IconVendor;
    AssetRef<Sprite> m_IconRepair;
    AssetRef<Sprite> m_Bag;
    AssetRef<Sprite> m_Dungeon;
    AssetRef<Sprite> m_Battleground;
    AssetRef<Sprite> m_TransmoIcon;
    AssetRef<Sprite> m_SilverSmall;
};

}  // namespace ebrin
