/*
 * Checks how an animator picks clips, plays tracks and fires events, with controllers written as
 * JSON in each test. The fixture binds the JSON to an asset called "controller" and spawns objects
 * that refer to it by that name, so loading comes before spawning. Small witness components
 * receive the clips' events and record them for comparison. The expected values rest on frames of
 * 0.02 s: 25 frames, for example, are half of a one-second clip. The longest test makes random
 * changes between frames and compares the animators with a simple model of its own.
 */
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "engine/scene/format/AssetType.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

// Receives the events that controllers address as ClipWitness.Note and ClipWitness.ShowAgain. It
// sits on the parent of the animated object, so an event has to reach a handler above its
// animator.
class ClipWitness : public Component {
public:
    COMPONENT(ClipWitness, Component)
    HANDLERS(Note, ShowAgain)

    void Note(const std::string& word) { m_Notes += word; }
    // Switching the child off and on from inside an event of its own clip restarts that clip while
    // the event is still being handled.
    void ShowAgain() {
        m_Notes += "|";
        Object().Child(0)->SetActive(false);
        Object().Child(0)->SetActive(true);
    }

    std::string m_Notes;
};
REGISTER_COMPONENT(ClipWitness);

/// Notes in one list for all of them the order in which their animators' events come.
class BeatWitness : public Component {
public:
    COMPONENT(BeatWitness, Component)
    HANDLERS(Beat)

    void Beat() { s_Beats.push_back(Object().GetComponent<Animator>()); }

    // One list for all instances, so that the order across animators shows. It has to be cleared
    // before a frame whose beats are compared.
    static inline std::vector<Ref<Animator>> s_Beats;
};
REGISTER_COMPONENT(BeatWitness);

class AnimatorTest : public WorldTest {
protected:
    // The three sprites share one texture and differ in name, which is what the tests compare.
    AnimatorTest() {
        const auto texture = Texture::FromBitmap(Bitmap({4, 4}));
        for (const char* name : {"a", "b", "c"}) {
            m_Content->m_Assets[name] = Sprite::Create(texture, {{{0, 0}, {4, 4}}}, name);
        }
    }

    // The new controller is stored before it is bound, so a further call replaces the earlier one,
    // and a binding that throws leaves an unfinished asset under the name.
    void Load(const std::string& json) {
        const AssetType& type = *AssetType::Find("AnimatorController");
        BindContext context(*m_Content);
        type.m_Bind(*(m_Content->m_Assets["controller"] = type.m_Create()), DataNode::FromJson(json), context);
    }

    // Position (5, 0) and scale 2 give the animated object a rest pose unlike the defaults, so a
    // track that replaced the pose instead of building on it would be noticed.
    void Animate(const std::string& json) {
        Load(json);
        const auto root = Spawn(R"(<object><ClipWitness/>
                                     <object position="5 0" scale="2 2">
                                       <Animator controller="controller"/><SpriteRenderer/><object name="Glow"/>
                                     </object>
                                   </object>)");
        m_Witness = root->GetComponent<ClipWitness>();
        m_Animator = root->GetComponentInChildren<Animator>();
        m_Sprite = root->GetComponentInChildren<SpriteRenderer>();
    }

    std::string ClipAfterAFrame() {
        RunFrames();
        return m_Animator->CurrentClipName();
    }

    Ref<ClipWitness> m_Witness;
    Ref<Animator> m_Animator;
    Ref<SpriteRenderer> m_Sprite;
};

TEST_F(AnimatorTest, TheFirstTransitionThatHoldsWins) {
    // Rules are tried in the order written. "any -> Stop" has no condition and so comes last as
    // the fallback, and "Hit -> Hit: !end" stands before the Walk rule so that Hit is held until
    // it has played out.
    Animate(R"({"bools": "MOVING DEAD", "integers": "SKILL", "triggers": "HIT", "layers": [
        {"states": [{"name": "Stop", "loop": true}, {"name": "Walk"}, {"name": "Hit", "length": 0.1}, {"name": "Dead"}],
         "transitions": ["any -> Dead: DEAD", "any -> Hit: HIT SKILL=3", "Hit -> Hit: !end", "any -> Walk: MOVING",
                         "any -> Stop"]},
        {"states": [{"name": "Calm"}, {"name": "Hurt"}], "transitions": ["Calm -> Hurt: HIT SKILL>2"]},
        {}]})");
    // An empty name, and a trigger call on what is declared as a bool, must change nothing. The
    // time of 2.3 rounds after 2.3 s also shows that the fallback rule does not restart Stop on
    // every frame.
    m_Animator->SetBool("", true);
    m_Animator->SetTrigger("DEAD");
    RunFor(2.3);
    EXPECT_NEAR(m_Animator->NormalizedTime(), 2.3f, 0.03f);
    // Layer 2 has no states and layer 3 does not exist; both answer with an empty name.
    EXPECT_EQ(m_Animator->CurrentClipName(2), "");
    EXPECT_EQ(m_Animator->CurrentClipName(3), "");

    // HIT is set while SKILL is still 0, so its rule fails and Walk wins. The trigger stays
    // pending, and once SKILL is 3 it moves both layers in the same frame without being set again.
    m_Animator->SetBool("MOVING", true);
    m_Animator->SetTrigger("HIT");
    EXPECT_EQ(ClipAfterAFrame(), "Walk");
    m_Animator->SetInteger("SKILL", 3);
    EXPECT_EQ(ClipAfterAFrame(), "Hit");
    EXPECT_EQ(m_Animator->CurrentClipName(1), "Hurt");
    // The trigger is used up by now, so Hit lasts through its own "!end" rule. When its 0.1 s are
    // over that rule fails and MOVING leads back to Walk.
    EXPECT_EQ(ClipAfterAFrame(), "Hit");
    RunFor(0.1);
    EXPECT_EQ(ClipAfterAFrame(), "Walk");

    m_Animator->SetBool("DEAD", true);
    EXPECT_EQ(ClipAfterAFrame(), "Dead");
    EXPECT_EQ(ClipAfterAFrame(), "Dead");
}

TEST_F(AnimatorTest, TheFacingChoosesTheClipWithoutRestartingIt) {
    // Length 2 at speed 2 makes one round a second, so after 0.6 s the clip is in the second half,
    // where "b c" shows c. A restart on a change of facing would show b instead.
    Animate(R"({"floats": "X Y Pace=2", "layers": [{"facing": "X Y", "states": [
        {"name": "Walk", "loop": true, "length": 2, "speed": "Pace", "down": "a", "right": "b c"}]}]})");
    EXPECT_EQ(m_Sprite->GetSprite()->Name(), "a");
    RunFor(0.6);

    // Left uses the right-hand frames mirrored, a zero facing keeps the last one, a tie between
    // the axes goes to the horizontal, and up, which has no frames here, shows those of down.
    const struct {
        Vec2 m_Facing;
        const char* m_Clip;
        const char* m_Sprite;
        bool m_IsMirrored;
    } cases[] = {{{-0.9f, 0.4f}, "WalkLeft", "c", true},
                 {{0, 0}, "WalkLeft", "c", true},
                 {{0.7f, -0.7f}, "WalkRight", "c", false},
                 {{0.2f, 1}, "WalkUp", "a", false}};
    for (const auto& expected : cases) {
        m_Animator->SetFloat("X", expected.m_Facing.x);
        m_Animator->SetFloat("Y", expected.m_Facing.y);
        EXPECT_EQ(ClipAfterAFrame(), expected.m_Clip);
        EXPECT_EQ(m_Sprite->GetSprite()->Name(), expected.m_Sprite);
        EXPECT_EQ(m_Sprite->FlipX(), expected.m_IsMirrored);
    }

    // Disabling the component only pauses it: the time is exactly the same after 0.2 s spent
    // disabled.
    const float time = m_Animator->NormalizedTime();
    m_Animator->SetEnabled(false);
    RunFor(0.2);
    m_Animator->SetEnabled(true);
    EXPECT_EQ(m_Animator->NormalizedTime(), time);
    m_Animator->SetController(nullptr);
    EXPECT_EQ(ClipAfterAFrame(), "");
}

TEST_F(AnimatorTest, TracksWorkFromRestAndReturnToIt) {
    Animate(R"({"bools": "DONE", "layers": [{"transitions": ["Pop -> Gone: DONE"], "states": [
        {"name": "Pop", "tracks": ["position 0:0,0 1:0,4", "scale 0:1 1:3", "alpha 0:0 1:1", "Glow.active 0:1 0.4:0"]},
        {"name": "Gone", "length": 0.1, "destroyOnEnd": true}]}]})");
    const Ref<SceneObject> object = m_Animator->Object();
    EXPECT_EQ(m_Sprite->GetColor().a, 0);
    // Moving the object during the clip moves its rest position. Halfway, the track adds (0, 2) to
    // (7, 0), and the scale is the rest scale 2 times the track's 2, which is 4.
    object->SetLocalPosition(Vec2(7, 0));
    RunFrames(25);
    EXPECT_LT(glm::distance(object->Position2D(), Vec2(7, 2)), 0.01f);
    EXPECT_NEAR(object->LocalScale().x, 4, 0.01f);
    EXPECT_FALSE(object->Child(0)->IsActive());

    // Gone has no tracks, so entering it puts position, scale, alpha and the Glow child back to
    // rest. It then destroys the object after its 0.1 s.
    m_Animator->SetBool("DONE", true);
    RunFrames();
    EXPECT_EQ(object->Position2D(), Vec2(7, 0));
    EXPECT_EQ(object->LocalScale().x, 2);
    EXPECT_EQ(m_Sprite->GetColor().a, 1);
    EXPECT_TRUE(object->Child(0)->IsActive());
    RunFor(0.15);
    EXPECT_FALSE(object);
}

TEST_F(AnimatorTest, InTheInterfaceItDrivesTheImageTheGroupAndTheOffset) {
    Load(R"({"layers": [{"states": [{"name": "In", "length": 0.4, "frames": "a b",
        "tracks": ["position 0:0,100 1:0,0", "alpha 0:0 1:0.8"]}]}]})");
    const auto toast = Spawn(R"(<object><Canvas/><object>
                                  <UiRect anchor="top" offset="0 -20" size="80 40"/>
                                  <Animator controller="controller"/><Image/><CanvasGroup/>
                                </object></object>)")
                           ->Child(0);
    // 15 frames are 0.3 s of 0.4 s, or three quarters: the track's offset has fallen from 100 to
    // 25, and -20 + 25 = 5.
    RunFrames(15);
    EXPECT_NEAR(UiRect::Of(*toast).Offset().y, 5, 0.01f);
    EXPECT_EQ(toast->GetComponent<Image>()->GetSprite()->Name(), "b");
    RunFor(1);
    EXPECT_EQ(UiRect::Of(*toast).Offset(), Vec2(0, -20));
    // With a CanvasGroup present the alpha track goes to the group and the image's own colour
    // stays opaque. The last value is held after the clip has ended.
    EXPECT_FLOAT_EQ(toast->GetComponent<CanvasGroup>()->m_Alpha, 0.8f);
    EXPECT_EQ(toast->GetComponent<Image>()->GetColor().a, 1);
}

TEST_F(AnimatorTest, EventsComeOnceARoundEvenWhenOneRestartsTheClip) {
    // The raw string needs a delimiter of its own because the text Note(a)" contains the )" that
    // would end a plain one.
    Animate(R"json({"layers": [{"states": [{"name": "Step", "loop": true, "length": 0.2,
        "events": ["0 ClipWitness.Note(a)", "0.5 ClipWitness.Note(b)"]}]}]})json");
    // 0.46 s are 2.3 rounds: a at 0, 0.2 and 0.4 s, b at 0.1 and 0.3 s.
    RunFor(0.46);
    EXPECT_EQ(m_Witness->m_Notes, "ababa");

    Animate(R"json({"layers": [{"states": [{"name": "Toast", "length": 0.2,
        "events": ["0 ClipWitness.Note(a)", "1 ClipWitness.ShowAgain", "1 ClipWitness.Note(late)"]}]}]})json");
    // The clip ends at 0.2 s and, restarted by its event, again at 0.4 s. Each restart drops the
    // events still due in the old round, so "late" is never noted.
    RunFor(0.5);
    EXPECT_EQ(m_Witness->m_Notes, "a|a|a");
}

// A beat is half a round, so that each running animator beats once a frame.
TEST_F(AnimatorTest, EachRunningAnimatorAdvancesOnceAFrameOldestFirstWhateverIsSwitchedBetweenFrames) {
    // The events lie a quarter of a round away from the frame boundaries at 0, 0.5 and 1, so
    // rounding of the time cannot push one into a neighbouring frame.
    Load(R"json({"layers": [{"states": [{"name": "Beat", "loop": true, "length": 0.04,
        "events": ["0.25 BeatWitness.Beat", "0.75 BeatWitness.Beat"]}]}]})json");
    // The fixed seed repeats the same run of changes, so a failing step number can be reached
    // again.
    std::mt19937 random(11);
    // The count must be above zero, since count - 1 would wrap round.
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    std::vector<Ref<Animator>> animators;
    const auto add = [&] {
        const Ref<SceneObject> object = Spawn(R"(<object><BeatWitness/><Animator controller="controller"/></object>)");
        // About a third of the figures become children of an earlier one, so that switching or
        // destroying a parent reaches other animators too.
        if (!animators.empty() && pick(3) == 0) object->SetParent(animators[pick(animators.size())]->Object());
        animators.push_back(object->GetComponent<Animator>());
    };
    // Beats since each last started over, which a running one does when its object leaves the hierarchy.
    std::map<Ref<Animator>, int, ByInstanceId> beats;
    for (int figure = 0; figure < 12; ++figure) add();

    for (int step = 0; step < 400; ++step) {
        for (std::size_t change = pick(4); change > 0; --change) {
            std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
            if (animators.empty()) add();
            // Taken before the change, because afterwards it could not be told which animators had
            // been running. All of them are looked at below, as one change can also stop the
            // children of the object picked.
            std::vector<Ref<Animator>> running;
            std::ranges::copy_if(animators, std::back_inserter(running),
                                 [](const Ref<Animator>& animator) { return animator->IsActiveAndEnabled(); });
            const Ref<Animator> animator = animators[pick(animators.size())];
            SceneObject& object = animator->Object();
            switch (pick(5)) {
                case 0: animator->SetEnabled(!animator->IsEnabled()); break;
                case 1: object.SetActive(!object.IsActive()); break;
                case 2: pick(2) == 0 ? object.DestroyNow() : object.Destroy(); break;
                case 3: add(); break;
                // Off and on again between two frames must neither add a beat nor move the
                // animator to the end of the order.
                default: animator->SetEnabled(false), animator->SetEnabled(true); break;
            }
            for (const Ref<Animator>& was : running) {
                if (was && !was->Object().IsActiveInHierarchy()) beats[was] = 0;
            }
        }
        std::vector<Ref<Animator>> expected;
        for (const Ref<Animator>& animator : animators) {
            if (animator && animator->IsActiveAndEnabled()) expected.push_back(animator);
        }
        std::ranges::sort(expected, ByInstanceId{});
        BeatWitness::s_Beats.clear();
        RunFrames();
        ASSERT_EQ(BeatWitness::s_Beats, expected) << "at step " << step;
        for (const Ref<Animator>& animator : expected) {
            const int played = ++beats[animator];
            // An object given to Destroy() may still play this frame and be gone after it, so its
            // beat is counted but its time can no longer be read.
            if (!animator) continue;
            ASSERT_NEAR(animator->NormalizedTime(), 0.5f * float(played), 1e-3f) << "at step " << step;
        }
    }
}

TEST_F(AnimatorTest, AFaultyControllerIsRefused) {
    // Each layer has one fault, such as a missing state, an undeclared parameter, keys out of
    // order, a handler called without its word, or a facing clip in a layer without a facing.
    for (const std::string layer : {
             R"({"states": [{"name": "A"}], "transitions": ["A -> B"]})",
             R"({"states": [{"name": "A"}], "transitions": ["A -> A: TYPO"]})",
             R"({"states": [{"name": "A"}], "transitions": ["A: A"]})",
             R"({"states": [{"tracks": ["scale 1:1 0:2"]}]})",
             R"({"states": [{"tracks": ["size 0:1"]}]})",
             R"({"states": [{"events": ["1 ClipWitness.Note"]}]})",
             R"({"states": [{"events": ["1 ClipWitness.Typo"]}]})",
             R"({"states": [{"down": "a"}]})",
             R"({"turns": true})",
         }) {
        EXPECT_THROW(Load(R"({"layers": [)" + layer + "]}"), ContentError) << layer;
    }
}

}  // namespace
}  // namespace ebrin
