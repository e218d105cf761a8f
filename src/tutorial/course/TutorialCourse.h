#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/text/GossipText.h"

namespace ebrin {

class Player;
class SceneObject;

/// What the new player's courses of the phone and of the desktop are made of: the mascot's lines, and steps that hand
/// the next to the player, as a message to close or a spotlit element to press. A hand-over may outlive its course:
/// what it leads to then does nothing.
class TutorialCourse : public Component {
public:
    COMPONENT(TutorialCourse, Component, m_TextTitle, m_TextWelcome, m_TextBag, m_TextCombat, m_TextLoot,
              m_TextLootFinish, m_TextSkill, m_TextTP, m_TextQuest, m_TextQuestMenu, m_TextQuestFinish, m_TextBelt,
              m_TextBeltFinish, m_TextCongrats)

protected:
    /// Whether a step may run now.
    virtual bool IsRunning() const = 0;

    template <class Course>
    std::function<void()> Then(void (Course::*next)()) {
        return [self = Ref<TutorialCourse>(this), next] {
            if (self && self->IsRunning()) (static_cast<Course*>(self.Get())->*next)();
        };
    }
    /// The mascot says it; closing it goes on.
    template <class Course>
    void Message(const GossipTextStructList& body, void (Course::*next)()) {
        ShowMessage(body, Then(next));
    }
    /// The first part is spotlit, and each press spotlights the next; the last press goes on.
    template <class Course>
    void Spotlight(const std::vector<std::int32_t>& parts, void (Course::*next)()) {
        ShowSpotlight(parts, Then(next));
    }

    static bool HasAllWeapons(const Player& player);
    /// A quest's reward is still waiting for the player's OK: the next lesson must not cover it.
    static bool IsRewardShown();
    static void ShowArrowsOf(const SceneObject& object, bool shown);
    static void ShowTeleporterArrows(bool shown);
    static void RefreshSideMenu();

    GossipTextStructList m_TextTitle;
    GossipTextStructList m_TextWelcome;
    GossipTextStructList m_TextBag;
    GossipTextStructList m_TextCombat;
    GossipTextStructList m_TextLoot;
    GossipTextStructList m_TextLootFinish;
    GossipTextStructList m_TextSkill;
    GossipTextStructList m_TextTP;
    GossipTextStructList m_TextQuest;
    GossipTextStructList m_TextQuestMenu;
    GossipTextStructList m_TextQuestFinish;
    GossipTextStructList m_TextBelt;
    GossipTextStructList m_TextBeltFinish;
    GossipTextStructList m_TextCongrats;

private:
    void ShowMessage(const GossipTextStructList& body, std::function<void()> then) const;
    static void ShowSpotlight(const std::vector<std::int32_t>& parts, std::function<void()> then);
};

}  // namespace ebrin
