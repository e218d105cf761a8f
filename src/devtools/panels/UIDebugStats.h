#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Player;
class Text;

/// Shows the local player's numbers, with three buttons that ask the server to change them.
class UIDebugStats : public Component {
public:
    COMPONENT(UIDebugStats, Component, m_Level, m_Attaque, m_Defense, m_Crit)
    HANDLERS(RandStats, GoodStuff, BadStuff)

    void RandStats();
    void GoodStuff();
    void BadStuff();

    void OnUpdate() override;

private:
    Ref<Text> m_Level;
    Ref<Text> m_Attaque;
    Ref<Text> m_Defense;
    Ref<Text> m_Crit;
    Ref<Player> m_Player;
};

}  // namespace ebrin
