#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "tutorial/course/TutorialCourse.h"

namespace ebrin {

class Monster;
class Player;
class TutoUIPartPC;
class UIBagPlugin;
class UIItembar;

/// The new player's course on a desktop, told by the mascot and guided by the spotlight. Its object starts inactive;
/// activating it starts the course. Each step hands the next to the player: a message to close, an element to press,
/// or a state to reach, which a routine tests. Steps 21 and 34 are entered by name when the server says so.
/// The framework is this file's source; the steps are TutoNewPlayerPCSteps.cpp and TutoNewPlayerPCQuest.cpp, and the
/// hand's guidance is TutoNewPlayerPCDrags.cpp.
class TutoNewPlayerPC : public TutorialCourse {
public:
    COMPONENT(TutoNewPlayerPC, TutorialCourse, m_Player, m_ChatBar, m_MiniMap, m_DailyQuest, m_BagCloseButton,
              m_BagSortButton, m_StuffCloseButton, m_SkillCloseButton, m_TutoUIParts, m_TextOptions)
    HANDLERS(StartTuto, Step21, Step34)

    static constexpr std::uint32_t kTutorialMonster = 5154;
    static constexpr int kLootedItems[] = {7, 8};
    static constexpr std::uint32_t kFirstSpell = 31;
    static constexpr std::uint32_t kSecondSpell = 32;
    static constexpr float kHandCellSize = 31;

    void StartTuto();
    void Disable();
    /// The reset that a scene load brings: menus unlocked, flags cleared, hidden parts of the interface shown.
    void OnSceneChanged();

    // The chain of steps, in order
    void Step2();
    void Step3();
    void Step3Bis();
    void Step3Ter();
    void Step4();
    void Step4Bis();
    void Step5();
    void Step5Bis();
    void Step5Ter();
    void Step6();
    void Step7();
    void Step8();
    void Step9();
    void Step10();
    void Step11();
    void Step11Bis();
    void Step12();
    void Step12Bis();
    void Step13();
    void Step14();
    void Step15();
    void Step16();
    void Step17();
    void Step18();
    void Step19();
    void Step20();
    /// Where the server's signal 0 resumes. Nothing happens while the course does not run.
    void Step21();
    void Step22();
    void Step23();
    void Step24();
    void Step25();
    void Step26();
    void Step27();
    void Step28();
    void Step28Bis();
    void Step29();
    void Step30();
    void Step31();
    void Step32();
    void Step33();
    /// Where the server's signal 1 resumes. Nothing happens while the course does not run.
    void Step34();
    void Step34Bis();
    void Step35();

    // The hand while a lesson waits for a drag. Each takes and gives whether a drag was under way.
    bool Step4CheckDrag(bool p_StateDragee);
    bool Step16CheckDrag(bool p_StateDragee);
    bool Step17CheckDrag(bool p_StateDragee);
    bool Step29CheckDrag(bool p_StateDragee);

    void OnCreate() override;
    void OnUpdate() override;

    OptionalRef<Player> m_Player;
    bool m_PlayerHasBeenInit = false;

private:
    using Step = void (TutoNewPlayerPC::*)();

    /// Whether a step may run: the object is active and its player, once bound, still exists. A message or a
    /// spotlight left pending by a tear-down must not go on with the course.
    bool IsRunning() const override;
    /// Part 0 opens the side menu, and then the part.
    void SpotlightFromMenu(std::int32_t part, Step next);
    void Lift(std::initializer_list<std::int32_t> parts);
    void PutBack(std::initializer_list<std::int32_t> parts);
    void Run(Routine routine);
    void BindPlayer();
    void ShowHand(bool shown);
    void SetHandScale(float cellWidth);
    void PointHandAt(SceneObject& element);
    bool HasQuest() const;
    bool IsItemBarEmpty();
    std::vector<Ref<Monster>> TutorialMonsters() const;
    void ShowInterface();
    void OnLoaded();
    static void ShowIfSet(const OptionalRef<SceneObject>& object, bool shown);
    static bool IsLootable(const Monster& monster);

    // Timed waits, one per lesson
    Routine Step4Checking();
    Routine Step5TerChecking();
    Routine Step7Checking();
    Routine Step8Delay();
    Routine Step9Checking();
    Routine Step12Checking();
    Routine Step16Checking();
    Routine Step17Checking();
    Routine Step21Delay();
    Routine Step23Checking();
    Routine Step25Checking();
    Routine Step25Bubbles();
    Routine Step26Checking();
    Routine Step29Checking();
    Routine Step31Delay();
    Routine Step34Delay();
    Routine Step34BisChecking();

    // The hand (TutoNewPlayerPCDrags.cpp)
    static void LiftGhost(SceneObject& ghost);
    void PointAtFirstBagSlot(UIBagPlugin& bag, bool withItemOnly);
    bool SpellDrag(bool p_StateDragee, std::uint32_t spellId);
    Ref<SceneObject> SpellBookSlotOf(std::uint32_t spellId) const;

    OptionalRef<SceneObject> m_ChatBar;
    OptionalRef<SceneObject> m_MiniMap;
    OptionalRef<SceneObject> m_DailyQuest;
    OptionalRef<SceneObject> m_BagCloseButton;
    /// Under the lifted weapon sockets while the sword is put on.
    OptionalRef<SceneObject> m_BagSortButton;
    OptionalRef<SceneObject> m_StuffCloseButton;
    OptionalRef<SceneObject> m_SkillCloseButton;
    /// What this course spotlights. Its ids mean other elements than those of the touch course.
    std::vector<Ref<TutoUIPartPC>> m_TutoUIParts;

    GossipTextStructList m_TextOptions;

    /// The bar that step 29's last test found.
    OptionalRef<UIItembar> m_ItemBar;
    /// A tear-down leaves the reset to the next scene load, which may come after the object is inactive.
    bool m_ResetPending = false;
};

}  // namespace ebrin
