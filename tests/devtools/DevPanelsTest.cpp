/*
 * Presses the developers' test buttons and watches what comes out: commands sent to the server,
 * lines in the debug log, or floating texts played. The first and last tests spawn the buttons on
 * their own, while the log test loads the packed interface and opens its panel by tapping.
 * Messages from the server side take effect on the client only after Deliver, and newly shown
 * views need RunFrames to start.
 */
#include <gmock/gmock.h>

#include "devtools/panels/TestButtons.h"
#include "devtools/panels/UIDebugLogs.h"
#include "devtools/panels/UIDeveloperMode.h"
#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "net/map/NetworkManagerMMO.h"
#include "tests/support/PackedContent.h"
#include "tests/support/PlayerTest.h"

namespace ebrin {
namespace {

using testing::ElementsAre;

/// Notes the intensity of every play.
class FeedbackRecorder : public FeedbackStep {
public:
    COMPONENT(FeedbackRecorder, FeedbackStep)
    void Play(Vec3 position, float intensity) override { m_Plays.emplace_back(position, intensity); }
    // Position and intensity of each play, in the order of the calls.
    std::vector<std::pair<Vec3, float>> m_Plays;
};

REGISTER_COMPONENT(FeedbackRecorder);

using DevPanels = PlayerTest;

TEST_F(DevPanels, TheTestButtonsWaitForTheLocalPlayer) {
    const auto reward = Spawn<UITestItemReward>();
    const auto spell = Spawn<UITestSpell>();
    // No hero exists yet, so these presses must send nothing. They must not use up a reward
    // either: the first command further down still carries 00.
    reward->TestReward();
    spell->TestSpell();
    EXPECT_TRUE(TakeCommands().empty());

    SpawnHero();
    RunFrames();
    reward->TestReward();
    // The second press sends another argument than the first, so the button remembers its progress
    // between presses.
    reward->TestReward();
    spell->TestSpell();
    Spawn<UITestNovaPoint>()->NovaPoint();
    EXPECT_THAT(TakeCommands(),
                ElementsAre("CmdTestItem 00", "CmdTestItem 02", "CmdRPCSkillAnimation e1f1be", "CmdAddComboPoint 02"));
}

/// The developer panels of the interface, hidden until the fifth tap.
class DeveloperPanels : public PlayerTest {
protected:
    DeveloperPanels() { m_Packed.LoadInterface(); }

    PackedContent m_Packed;
};

TEST_F(DeveloperPanels, TheDebugLogShowsWhatComesOnceItsViewHasStarted) {
    const auto server = SpawnHero().m_Server;
    const auto developerMode = FindFirst<UIDeveloperMode>();
    const auto log = developerMode->Object().FindDescendant("log");
    for (int tap = 0; tap < 4; ++tap) developerMode->Tap();
    // Sent while the panel is still hidden after four taps. This line must not turn up later among
    // the shown ones.
    server->TargetSendAddDebugDamageLog("lost");
    Deliver();
    EXPECT_FALSE(log->IsActive());

    developerMode->Tap();
    // The fifth tap has opened the panel, and a sixth must not close it again.
    developerMode->Tap();
    RunFrames();
    const auto scroll = log->GetComponentInChildren<ScrollView>();
    // Moves the view away from 0, so that the final check proves that new lines scroll it back.
    scroll->SetVerticalPosition(1);
    server->TargetSendAddDebugDamageLog("first");
    server->TargetSendAddDebugDamageLog("second");
    Deliver();

    std::vector<std::string> shown;
    for (const Ref<Text>& line : log->GetComponentsInChildren<Text>()) shown.push_back(line->GetText());
    EXPECT_THAT(shown, ElementsAre("first", "second"));
    EXPECT_EQ(scroll->VerticalPosition(), 0);
    EXPECT_TRUE(log->IsActive());
}

TEST_F(DevPanels, TheFloatingTextPlaysEveryKindWithinItsRange) {
    // A position other than the origin, so that a play at a default position would be noticed.
    const auto hero = SpawnHero([](Player& player) { player.Object().SetPosition(Vec2(3, 4)); }).m_Client;
    const auto manager = Spawn<NetworkManagerMMO>();
    // The manager is made the shared instance by hand, and the three players are then attached to
    // it.
    NetworkManagerMMO::m_singleton = manager;
    const auto feedback = [] {
        // The recorder sits on the same object as its player and notes what that player plays.
        const auto player = SceneObject::Create("feedback")->AddComponent<FeedbackPlayer>();
        return std::pair(player, player->Object().AddComponent<FeedbackRecorder>());
    };
    const auto [crit, critPlays] = feedback();
    const auto [heal, healPlays] = feedback();
    const auto [damage, damagePlays] = feedback();
    manager->m_DamageFeedbackCrit = crit;
    manager->m_DamageFeedbackHeal = heal;
    manager->m_DamageFeedbackDamage = damage;

    const auto button = Spawn<UITestFloatingText>();
    // With three kinds of about equal chance, 300 presses leave practically no risk that one is
    // missing.
    for (int press = 0; press < 300; ++press) button->TestFloatingText();
    for (const auto& plays : {critPlays, healPlays, damagePlays}) {
        EXPECT_FALSE(plays->m_Plays.empty());
        for (const auto& [position, intensity] : plays->m_Plays) {
            EXPECT_EQ(position, hero->Object().Position());
            // Intensities must be whole numbers from 1 to 199, both ends included.
            EXPECT_TRUE(intensity >= 1 && intensity <= 199 && intensity == std::floor(intensity)) << intensity;
        }
    }
    // Each press plays exactly one kind, so the three counts add up to the number of presses.
    EXPECT_EQ(critPlays->m_Plays.size() + healPlays->m_Plays.size() + damagePlays->m_Plays.size(), 300u);

    // A kind that is not set plays nothing, and the others go on.
    manager->m_DamageFeedbackHeal = {};
    // Nothing is compared here: the presses only have to get through without a failure when the
    // heal feedback is empty.
    for (int press = 0; press < 30; ++press) button->TestFloatingText();
}

}  // namespace
}  // namespace ebrin
