/*
 * Checks the game's sound through the state of its audio sources: what plays, from which position
 * and how loud. The music depends on a local player and on trigger zones, positional sounds on the
 * distance to the listener, and interface sounds share one source. The clips made here are silent,
 * so the tests tell them apart by identity or by length.
 */
#include "appearance/audio/AudioManager.h"
#include "appearance/audio/InterfaceAudioManager.h"
#include "appearance/audio/MusicManager.h"
#include "appearance/audio/ScriptableAudioAnim.h"
#include "appearance/audio/UIVolume.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/scene/Find.h"
#include "tests/support/MapLinkTest.h"
#include "tests/support/PackedContent.h"
#include "tests/support/TestSound.h"

namespace ebrin {
namespace {

class GameAudioTest : public MapLinkTest {
protected:
    // Stands in for a full player: the network identity makes it the local one, and the body with
    // its collider is what sets off trigger zones.
    Twins<NetworkIdentity> SpawnHero() {
        return SpawnLocalPlayer<NetworkIdentity>(
            MakeTemplate("<object><NetworkIdentity/><Rigidbody2D/><CircleCollider2D/></object>"));
    }

    // The object at x = 10 is the zone that selects entry 1, the cave. Only the fields have a
    // section to repeat, from 0.5 to 1 second.
    Ref<AudioSource> SpawnMusic() {
        m_Content->m_Assets["fields"] = MakeSilence(3);
        m_Content->m_Assets["cave"] = MakeSilence(3);
        return Spawn(R"(<object>
                          <AudioSource clip="fields" loop="true" volume="0.75"/>
                          <MusicManager m_AudioSource=".">
                            <m_ListSound>
                              <sound audioClip="fields" secondBeginLoop="0.5" secondEndLoop="1"/>
                              <sound audioClip="cave"/>
                            </m_ListSound>
                          </MusicManager>
                          <object position="10 0">
                            <BoxCollider2D isTrigger="true"/><MusicOnCollider m_IndexAudio="1"/>
                          </object>
                        </object>)")
            ->GetComponent<AudioSource>();
    }
};

TEST_F(GameAudioTest, MusicRepeatsItsSectionWhileThereIsALocalPlayer) {
    const auto music = SpawnMusic();
    RunFrames(2);
    EXPECT_FALSE(music->IsPlaying());

    const auto hero = SpawnHero();
    RunFor(1.2);
    // At 1 second the music goes back to 0.5, so after 1.2 seconds of playing it stands at 1.2 -
    // 0.5 = 0.7.
    EXPECT_NEAR(music->Position(), 0.7f, 0.1f);

    Unspawn(hero.m_Server);
    RunFrames(2);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(GameAudioTest, AZoneSwitchesAtOnceTheFirstTimeAndThenFades) {
    const auto music = SpawnMusic();
    SceneObject& hero = SpawnHero().m_Client->Object();
    const auto playing = [&](const char* name) { return music->Clip() == m_Content->m_Assets[name]; };

    hero.SetPosition(Vec2(10, 0));
    RunFrames();
    // The list has entries 0 and 1 only, so 2 must be ignored and leave the cave playing.
    music->Object().GetComponent<MusicManager>()->SwitchSound(2);
    EXPECT_TRUE(playing("cave"));
    // Full volume after so short a time shows that the first switch does not fade.
    EXPECT_EQ(music->Volume(), 0.75f);

    hero.SetPosition(Vec2());
    RunFor(0.4);
    EXPECT_LT(music->Volume(), 0.5f);
    // The hero comes back before the fade has ended, which must cancel the change. The cave then
    // plays on from where it was: 0.4 + 0.6 seconds put it near 1, whereas a restart would leave
    // it near 0.6.
    hero.SetPosition(Vec2(10, 0));
    RunFor(0.6);
    EXPECT_TRUE(playing("cave"));
    EXPECT_GT(music->Position(), 0.9f);
    EXPECT_EQ(music->Volume(), 0.75f);

    hero.SetPosition(Vec2());
    RunFor(2);
    EXPECT_TRUE(playing("fields"));
    EXPECT_EQ(music->Volume(), 0.75f);
}

TEST_F(GameAudioTest, PositionalSoundsTakeTurnsAndFadeWithDistance) {
    const auto sounds = std::make_shared<ScriptableAudioAnim>();
    // The lengths reveal which clip was taken: half a second after the trigger, the long one still
    // plays and the short one has ended.
    sounds->m_AudioClips = {MakeSilence(1), MakeSilence(0.1f)};
    const auto spawnEmitter = [&] {
        const auto object = Spawn(R"(<object position="6 0"><AudioSource/><AudioManager m_AudioSource="."/></object>)");
        RunFrames();
        return object->GetComponent<AudioManager>();
    };
    const auto soundsAfter = [&](const Ref<AudioManager>& emitter, double seconds) {
        emitter->StopSound();
        emitter->TriggerSound(sounds);
        RunFor(seconds);
        return emitter->Object().GetComponent<AudioSource>()->IsPlaying();
    };

    const auto early = spawnEmitter();
    SpawnHero();
    // This emitter ran its first frames before there was a local player, and it stays silent.
    EXPECT_FALSE(soundsAfter(early, 0));

    const auto emitter = spawnEmitter();
    // The first call takes the short clip and the second the long one, so the clips alternate.
    EXPECT_FALSE(soundsAfter(emitter, 0.5));
    EXPECT_TRUE(soundsAfter(emitter, 0.5));
    // The emitter is at (6, 0). A distance of 6 gives half loudness, 1.5 is near enough for full,
    // and 12 is out of hearing.
    EXPECT_FLOAT_EQ(emitter->LoudnessAt({}), 0.5f);
    EXPECT_EQ(emitter->LoudnessAt({6, 1.5f}), 1);
    EXPECT_EQ(emitter->LoudnessAt({-6, 0}), 0);
}

TEST_F(GameAudioTest, EveryInterfaceSoundExistsAndCutsTheOneBefore) {
    const PackedContent content;
    content.LoadInterface();
    const auto manager = FindFirst<InterfaceAudioManager>();
    // Goes through the enumeration itself, so a new kind without a clip fails here. None is the
    // one kind that must have no clip.
    for (const Enumerator& kind : Enumerators<InterfaceSfxType>()) {
        EXPECT_EQ(manager->HasAudioClip(static_cast<InterfaceSfxType>(kind.m_Value)), kind.m_Name != "None");
    }

    manager->TriggerSound(InterfaceSfxType::QuestCompleted);
    // None must not cut the sound that is playing, as the check half a second later shows.
    manager->TriggerSound(InterfaceSfxType::None);
    RunFor(0.5);
    EXPECT_TRUE(manager->m_AudioSource->IsPlaying());
    // Becoming active is enough to trigger the click. It takes over the shared source and is over
    // within 0.3 seconds; had the longer sound not been cut, the source would still be playing.
    Spawn(R"(<object><InterfaceAudioTriggerOnActivate m_InterfaceSfx="GenericClick"/></object>)");
    RunFor(0.3);
    EXPECT_FALSE(manager->m_AudioSource->IsPlaying());
}

TEST_F(GameAudioTest, MutingIsHeardAtOnceAndRemembered) {
    const std::string options = R"(<object><Slider/><UIVolume m_VolumeSlider="." m_VolOn="#on" m_VolOff="#off"/>
                                     <object id="on"/><object id="off"/>
                                   </object>)";
    // The volume is read straight after the call, before any frame has run.
    Spawn(options)->GetComponent<UIVolume>()->TurnVolume(false);
    EXPECT_EQ(Audio::ListenerVolume(), 0);

    // A second copy of the panel stands for opening the options again. It has to learn from the
    // stored choice that its "on" picture is hidden and its "off" picture shown.
    const auto reopened = Spawn(options);
    RunFrames();
    EXPECT_FALSE(reopened->Child(0)->IsActive());
    EXPECT_TRUE(reopened->Child(1)->IsActive());
}

}  // namespace
}  // namespace ebrin
