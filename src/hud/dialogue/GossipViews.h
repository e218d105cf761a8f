#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

/// The coins and the experience that a quest gives.
class UIGossipRewardPanel : public Component {
public:
    COMPONENT(UIGossipRewardPanel, Component, m_Panel, m_CCGob, m_CCAmountString, m_XpGob, m_XpAmountString)

    void UpdateReward(std::uint16_t coins, std::uint16_t experience);

    Ref<SceneObject> m_Panel;

private:
    Ref<SceneObject> m_CCGob;
    Ref<Text> m_CCAmountString;
    Ref<SceneObject> m_XpGob;
    Ref<Text> m_XpAmountString;
};

/// What a service costs.
class UIGossipPrice : public Component {
public:
    COMPONENT(UIGossipPrice, Component, m_Panel, m_CCAmountString)

    void UpdatePrice(std::int32_t coins);

    Ref<SceneObject> m_Panel;

private:
    Ref<Text> m_CCAmountString;
};

/// Marks the part of a dialogue that is about a quest.
class UIGossipQuest : public Component {
public:
    COMPONENT(UIGossipQuest, Component)
};

}  // namespace ebrin
