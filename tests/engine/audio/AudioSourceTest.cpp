/*
 * Checks that a source keeps time, loops and ends both by the frame clock and on an audio device,
 * and that clips decode their file or refuse it.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestSound.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

class AudioSourceTest : public WorldTest {
protected:
    AudioSourceTest() { m_Content->m_Assets["tune"] = MakeSilence(2); }
    // The device choice is static, so it is reset for the tests that follow.
    ~AudioSourceTest() override { Audio::UseDevice(false); }

    Ref<AudioSource> SpawnMusic() {
        return Spawn(R"(<object><AudioSource clip="tune" loop="true" playOnEnable="true"/></object>)")
            ->GetComponent<AudioSource>();
    }
};

TEST_F(AudioSourceTest, WithoutADeviceItPlaysByTheFrameClock) {
    const auto source = SpawnMusic();
    // 1.5 s plus 1 s passes the end of the 2 s loop and arrives at 0.5 s.
    source->SetPosition(1.5f);
    RunFor(1);
    EXPECT_NEAR(source->Position(), 0.5f, 0.05f);

    // The one-shot outlives the loss of the clip, and Play without a clip adds nothing: the source
    // is busy at 0.4 s and idle at 0.6 s.
    source->PlayOneShot(MakeSilence(0.5f));
    source->SetClip(nullptr);
    source->Play();
    RunFor(0.4);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(MakeSilence(0.5f));
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

// A long clip is streamed rather than held whole on the device; both sound the same to the game.
TEST_F(AudioSourceTest, OnADeviceItSeeksLoopsAndEnds) {
    Audio::UseDevice(true);
    for (const float length : {2.0f, 12.0f}) {
        SCOPED_TRACE(length);
        m_Content->m_Assets["tune"] = std::make_shared<AudioClip>(RampFile(length));
        const auto source = SpawnMusic();
        RunFrames();
        source->SetPosition(length - 0.5f);
        // The first wait shows that playback goes on from the sought place, the second that it
        // wraps to the start instead of ending.
        EXPECT_TRUE(RunUntil([&] { return source->Position() > length - 0.4f; }));
        EXPECT_TRUE(RunUntil([&] { return source->Position() < 1; }));
        EXPECT_TRUE(source->IsPlaying());
        source->Stop();
        source->PlayOneShot(MakeSilence(0.05f));
        EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));

        const auto once =
            Spawn(R"(<object><AudioSource clip="tune" playOnEnable="true"/></object>)")->GetComponent<AudioSource>();
        RunFrames();
        once->SetPosition(length - 0.2f);
        EXPECT_TRUE(RunUntil([&] { return !once->IsPlaying(); }));
    }
}

TEST(AudioClip, DecodesItsFileReadAgainAsIfItWereKeptOrElseSilence) {
    const std::string file = RampFile(0.1f);
    int reads = 0;
    bool isReadable = true;
    const AudioClip clip([&] {
        ++reads;
        if (!isReadable) throw std::runtime_error("gone");
        return file;
    });
    const auto kept = AudioClip(file).DecodeSamples();
    EXPECT_EQ(clip.DecodeSamples(), kept);
    EXPECT_EQ(clip.DecodeSamples(), kept);
    // One read when the clip is made and one for each decoding, so the file's bytes are not kept
    // between them.
    EXPECT_EQ(reads, 3);

    isReadable = false;
    TestLog::Allow("is damaged");
    // A failed read still gives as many samples as the clip should have, all zero, and is logged
    // with its cause.
    EXPECT_EQ(clip.DecodeSamples(), std::vector<std::int16_t>(kept.size()));
    EXPECT_EQ(TestLog::Count("is damaged: gone"), 1);
}

TEST(AudioClip, WhatIsNoSoundIsRefused) {
    EXPECT_THROW(AudioClip("fLaC and then nothing that makes sense"), std::runtime_error);
    EXPECT_THROW(AudioClip(""), std::runtime_error);
}

}  // namespace
}  // namespace ebrin
