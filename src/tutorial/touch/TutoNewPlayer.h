#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "foundation/records/ItemKinds.h"
#include "foundation/runtime/Menus.h"
#include "tutorial/course/TutorialCourse.h"

namespace ebrin {

class Player;
class TutoUIManager;
class TutoUIPart;
class UIBagPlugin;
class UIItemInformation;

/// The tutorial of a phone or a tablet: a chain of lessons, each a message of the mascot, a spotlit element or a wait
/// for what the player must do, from the bag to the last teleporter. The server starts it and resumes it twice.
class TutoNewPlayer : public TutorialCourse {
public:
    COMPONENT(TutoNewPlayer, TutorialCourse, m_MobileCrossFullMenu, m_BottomBar, m_ItemBarLink, m_SkillBar,
              m_DailyQuest, m_TutoUIPart)
    HANDLERS(StartTuto, Step21, Step34)

    void StartTuto();
    /// Stops it where it is. The menus stay as they are until the next scene loads.
    void Disable();
    /// A scene has loaded: the menus are unlocked.
    void OnSceneChanged();

    // Up to the first teleporter
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void Step7();
    void Step9();
    void Step10();
    void Step11();
    void Step12();
    void Step13();
    void Step14();
    void Step15();
    void Step16();
    void Step17();
    void Step18();
    void Step19();
    void Step20();

    // The quest, the item bar and the end
    void Step21();
    void Step22();
    void Step23();
    void Step24();
    void Step25();
    void Step26();
    void Step27();
    void Step28();
    void Step29();
    void Step29Bis();
    void Step29Ter();
    void Step30();
    void Step31();
    void Step32();
    void Step33();
    void Step34();
    void Step34Bis();
    void Step35();

    void OnCreate() override;
    void OnUpdate() override;

    Ref<Player> m_Player;

    Ref<SceneObject> m_MobileCrossFullMenu;
    Ref<SceneObject> m_BottomBar;
    Ref<SceneObject> m_ItemBarLink;
    Ref<SceneObject> m_SkillBar;
    Ref<SceneObject> m_DailyQuest;

private:
    using Step = void (TutoNewPlayer::*)();

    static constexpr float kQuickCheck = 0.1f;
    static constexpr float kSlowCheck = 1;

    /// While its object is active: a tear-down switches it off.
    bool IsRunning() const override;

    // What many steps do
    TutoUIManager& Spotlights() const;
    void PointAt(SceneObject& element);
    /// Its layout is rebuilt first, and the hand scaled to its cells.
    void PointAtBagSlot(UIBagPlugin& bag, SceneObject& slot);
    void ShowHighlight(bool shown);
    void HideHandAndHighlight();
    void ResetHandScale();
    static void SetMenus(std::initializer_list<eMenuType> menus, bool enabled);
    void ShowHud(std::initializer_list<SceneObject*> objects, bool shown);
    void BindPlayer();
    /// The detail window of a bag item, with its buttons, while one is open.
    static Ref<UIItemInformation> OpenItemDetails();
    void ReportStep(std::uint16_t step);
    /// Once the object has gone to sleep with a player that left, the next scene gets everything back.
    void ResetAfterTearDown();

    // Waiting
    Routine Step4Checking();
    Routine Step7Checking();
    Routine Step8Wait();
    Routine Step9Checking();
    Routine Step12Checking();
    Routine SpellChecking(std::uint16_t spellId, Step next);
    void PointAtSpell(std::uint16_t spellId);
    Routine Step21Timer();
    Routine Step23Checking();
    Routine Step25Checking();
    Routine Step25Bubble();
    Routine Step26Checking();
    Routine Step29Checking();
    Routine Step31Timer();
    Routine Step34BisTimer();
    Routine Step34Check();

    std::vector<OptionalRef<TutoUIPart>> m_TutoUIPart;

    bool m_PlayerHasBeenInit = false;
    bool m_TornDown = false;
};

}  // namespace ebrin
