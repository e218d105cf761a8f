#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ebrin::pack {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Note {
    /// In semitones, 69 being the A of 440 Hz.
    int m_Pitch = 0;
    /// In steps.
    int m_Start = 0;
    int m_Length = 1;
};

/// An instrument and what it plays. Times are in seconds.
struct Voice {
    std::string m_Name;
    Wave m_Wave = Wave::Sine;
    float m_Gain = 1;
    float m_Pan = 0;

    float m_Attack = 0.004f;
    /// The time in which the level falls to a third of its way down to the sustain.
    float m_Decay = 0.2f;
    float m_Sustain = 0;
    float m_Release = 0.1f;

    /// Frequency modulation, which fades as the note decays: its depth, and its frequency relative to the note's.
    float m_Shine = 0;
    float m_Ratio = 2;
    /// Semitones a second.
    float m_Slide = 0;
    /// Semitones.
    float m_Vibrato = 0;
    /// The cut-off of a low-pass filter, relative to the note's frequency. 0 for none.
    float m_Cutoff = 0;

    std::vector<Note> m_Notes;
    int m_Steps = 0;
};

/// A sound effect or a piece of music. docs/sound.md describes its text.
struct Score {
    float m_StepSeconds = 0.1f;
    /// The level of the loudest sample.
    float m_Peak = 0.5f;
    float m_Reverb = 0;
    /// Shorter voices repeat, and what rings past the end is heard at the beginning.
    bool m_Loops = false;
    std::vector<Voice> m_Voices;

    /// Throws with the number of the line at fault.
    static Score Parse(std::string_view text);

    int Steps() const;
};

}  // namespace ebrin::pack
