/*
 * Plays a set of feedbacks twice with an overlap and checks what appears, where, and that it all
 * goes away again.
 */
#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/animation/feedback/ParticleBurst.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/Find.h"
#include "tests/support/TestSound.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

using FeedbackTest = WorldTest;

TEST_F(FeedbackTest, OverlappingPlaysShowTheirIntensityAndLeaveNothingBehind) {
    m_Content->m_Assets["thud"] = MakeSilence(0.2f);
    m_Content->m_Files["ring.xml"] = R"(<object name="Ring"/>)";
    const auto player = Spawn(R"(<object>
                                   <FeedbackPlayer/>
                                   <FeedbackText prefix="+" offset="0 1" scatter="0"/>
                                   <FeedbackSound clip="thud"/>
                                   <FeedbackBurst><particles count="5"/></FeedbackBurst>
                                   <FeedbackSpawn template="ring" delay="0.1" lifetime="0.3"/>
                                   <FeedbackTrack track="scale 0:2 1:1.5" length="0.4"/>
                                 </object>)")
                            ->GetComponent<FeedbackPlayer>();
    // The text stands at the given place plus its offset, (3, 4) + (0, 1), and the ring is held
    // back by its delay of 0.1 s.
    player->PlayAt({3, 4, 0}, 1250);
    EXPECT_EQ(FindFirst<WorldText>()->GetText(), "+1250");
    EXPECT_EQ(FindFirst<WorldText>()->Object().Position2D(), Vec2(3, 5));
    EXPECT_TRUE(FindFirst<AudioSource>()->IsPlaying());
    EXPECT_FALSE(FindByName("Ring(Clone)"));

    RunFor(0.2);
    player->Play();
    RunFrames();
    // The ring found is from the first play, as the second play's is not due yet. The scale
    // follows the newer play: 0.02 s into 0.4 s it is 1.975, not multiplied by the older track.
    EXPECT_EQ(FindByName("Ring(Clone)")->Position2D(), Vec2(3, 4));
    EXPECT_EQ(FindAll<ParticleBurst>().size(), 2u);
    EXPECT_NEAR(player->Object().LocalScale().x, 2, 0.05f);

    RunFor(1.5);
    EXPECT_EQ(player->Object().LocalScale(), Vec3(1));
    // The one child left is the player itself.
    EXPECT_EQ(m_World.Scenes().Active().Holder().ChildCount(), 1);
}

}  // namespace
}  // namespace ebrin
