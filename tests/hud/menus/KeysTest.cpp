/*
 * Checks that keys bound in the options panel reach the skill bar, the captions and the cache
 * file, and that chat and Escape act on key presses as they should. A binding is changed as a
 * player would do it, by clicking the control's button and pressing a key. Restart then empties
 * the table in memory and starts the controller again, which has to restore it from the file or
 * fall back to the defaults.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Find.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/cache/CacheFile.h"
#include "hud/chat/UIChat.h"
#include "hud/keys/UIKeyBindController.h"
#include "hud/registry/UIUtils.h"
#include "hud/skills/UISkillbar.h"
#include "hud/skills/UISkillbarSlot.h"
#include "tests/support/HudTest.h"
#include "tests/support/TestLog.h"

namespace ebrin {
namespace {

class KeysTest : public HudTest {
protected:
    KeysTest() {
        m_Packed.LoadInterface();
        RunFrames(2);
    }

    static Ref<SceneObject> ButtonOf(std::string_view control) {
        return UIUtils::m_OptionPanel->FindDescendant(control);
    }

    // The panel must be active for a frame before its button can be clicked. The click starts the
    // wait, and the next key pressed becomes the binding.
    void Rebind(std::string_view control, KeyCode key) {
        UIUtils::m_OptionPanel->SetActive(true);
        RunFrames(1);
        Click(*ButtonOf(control));
        Tap(key);
    }

    void Restart() {
        // Emptied first, so that whatever is found afterwards cannot be left over from before.
        Controls::m_KeysControls.clear();
        FindFirst<UIKeyBindController>()->OnStart();
    }
};

TEST_F(KeysTest, BindingsSurviveARestart) {
    EXPECT_EQ(UIUtils::m_UISkillBar->m_SkillBar[0]->m_KeyCode, KeyCode::Keypad0);
    Rebind("skill_1", KeyCode::Mouse4);
    // Two controls may share a key: both still have it after the restart.
    Rebind("skill_2", KeyCode::Mouse4);
    // This was the first skill's key until the rebinding above released it.
    Rebind("bag_menu", KeyCode::Keypad0);
    Restart();

    EXPECT_EQ(UIUtils::m_UISkillBar->m_SkillBar[0]->m_KeyCode, KeyCode::Mouse4);
    EXPECT_EQ(Controls::KeyFor(eControlName::skill_2), KeyCode::Mouse4);
    EXPECT_EQ(ButtonOf("bag_menu")->GetComponentInChildren<Text>()->GetText(), "0 Num");
}

TEST_F(KeysTest, ASkillSlotsCaptionNamesItsKey) {
    const auto caption = [] {
        // Looked up anew for each check, and even if the caption is inactive.
        return UIUtils::m_UISkillBar->m_SkillBar[1]->m_KeyBindText->GetComponentInChildren<Text>(Inactive::Include);
    };
    EXPECT_EQ(caption()->GetText(), "1 Num");
    Rebind("skill_2", KeyCode::F);
    EXPECT_EQ(caption()->GetText(), "F");
}

TEST_F(KeysTest, AFileThatCannotBeUsedResetsThem) {
    const std::vector<KeyCodeEntry> defaults = Controls::m_KeysControls;
    std::vector<KeyCodeEntry> foreign = defaults;
    foreign[0].m_Key = KeyCode::F1;
    // Copied before the extra entry is added below, so this table is one entry short and the other
    // one too long. Both contain the changed key, which must not survive the reset.
    const std::vector<KeyCodeEntry> incomplete(foreign.begin(), foreign.end() - 1);
    foreign.push_back({KeyCode::F2, eControlName::achievements});

    for (const auto& stored : {foreign, incomplete}) {
        UIUtils::SaveCacheFile(stored, UIKeyBindController::kCacheFile);
        Restart();
        EXPECT_EQ(Controls::KeyFor(eControlName::move_up), KeyCode::W);
        EXPECT_EQ(Controls::m_KeysControls.size(), defaults.size());
    }

    // The unreadable file is expected to be logged, so the message is allowed before the restart
    // causes it.
    TestLog::Allow("KeybindM");
    Files::Write(Folders::Data() / "KeybindM.gd", "rubbish");
    Restart();
    EXPECT_EQ(Controls::m_KeysControls.size(), defaults.size());
}

TEST_F(KeysTest, TheChatOpensByTheKeyBoundToItAndNoLongerByReturn) {
    SpawnHero();
    Sync();
    UIChat& chat = *FindFirst<UIChat>();
    chat.ChatChangeChatFilter(eChatFilters::General);
    Rebind("chat", KeyCode::F2);
    UIUtils::m_OptionPanel->SetActive(false);

    Tap(KeyCode::Return);
    EXPECT_TRUE(chat.IsSmall());
    Tap(KeyCode::F2);
    EXPECT_TRUE(chat.IsExpanded());
}

TEST_F(KeysTest, ClosingTheOptionsEndsTheWaitForAKey) {
    UIUtils::m_OptionPanel->SetActive(true);
    RunFrames(1);
    Click(*ButtonOf("bag_menu"));
    // The panel closes while the button still waits, so the arrow pressed next must not be bound.
    Click(*ButtonOf("save"));
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(Controls::KeyFor(eControlName::bag_menu), KeyCode::I);
}

TEST_F(KeysTest, EscapeDropsTheTargetFirstAndThenClosesOneWindowAtATime) {
    const Twins<Player> hero = SpawnHero();
    UIUtils::m_OptionPanel->SetActive(true);
    Named("SpellBook")->SetActive(true);

    hero.m_Client->target = hero.m_Client;
    Tap(KeyCode::Escape);
    // With a target set, Escape must leave the windows alone.
    EXPECT_TRUE(UIUtils::m_OptionPanel->IsActive());

    // Cleared by hand, so that the next Escape turns to the windows.
    hero.m_Client->target = nullptr;
    Tap(KeyCode::Escape);
    EXPECT_FALSE(UIUtils::m_OptionPanel->IsActive());
    EXPECT_TRUE(Named("SpellBook")->IsActive());
    Tap(KeyCode::Escape);
    // This press closes the spell book and must not open the main menu as well; only the next one,
    // with nothing left to close, does that.
    EXPECT_FALSE(UIUtils::m_MainMenu->IsActive());
    Tap(KeyCode::Escape);
    EXPECT_TRUE(UIUtils::m_MainMenu->IsActive());
}

}  // namespace
}  // namespace ebrin
