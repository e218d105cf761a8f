/*
 * Parses the text of a sound line by line into a Score. The first word of a line decides whether
 * it holds settings, declares a voice or adds notes to a voice declared earlier. While reading, a
 * voice's m_Steps is the position of its next note, so its notes can go on over several lines;
 * afterwards it is the voice's length. Checks that need the final lengths follow the last line.
 */
#include "pack/sound/Score.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

namespace ebrin::pack {
namespace {

using ScoreWords = std::span<const std::string_view>;

constexpr float kLongestScoreSeconds = 300;

// Ties a word of the text to a member and its range, both ends included. ReadSetting works from
// tables of these, so a new setting needs only a row.
template <class Owner>
struct Setting {
    std::string_view m_Name;
    float Owner::*m_Member;
    float m_Min;
    float m_Max;
};

constexpr Setting<Score> kScoreSettings[] = {
    {"step", &Score::m_StepSeconds, 0.005f, 10},
    {"peak", &Score::m_Peak, 0, 1},
    {"reverb", &Score::m_Reverb, 0, 1},
};

constexpr Setting<Voice> kVoiceSettings[] = {
    {"gain", &Voice::m_Gain, 0, 10},         {"pan", &Voice::m_Pan, -1, 1},
    {"attack", &Voice::m_Attack, 0.001f, 5}, {"decay", &Voice::m_Decay, 0.001f, 10},
    {"sustain", &Voice::m_Sustain, 0, 1},    {"release", &Voice::m_Release, 0.001f, 5},
    {"shine", &Voice::m_Shine, 0, 20},       {"ratio", &Voice::m_Ratio, 0, 20},
    {"slide", &Voice::m_Slide, -500, 500},   {"vibrato", &Voice::m_Vibrato, 0, 12},
    {"cutoff", &Voice::m_Cutoff, 0, 100},
};

[[noreturn]] void RefuseWord(std::string_view problem, std::string_view word) {
    throw std::runtime_error(fmt::format("{} '{}'", problem, word));
}

template <class Owner, std::size_t Count>
void ReadSetting(Owner& owner, const Setting<Owner> (&settings)[Count], std::string_view word) {
    const auto halves = Split(word, '=');
    const auto setting = std::ranges::find(settings, halves.front(), &Setting<Owner>::m_Name);
    if (halves.size() != 2 || setting == std::end(settings)) RefuseWord("unknown setting", word);
    const auto value = ParseNumber<float>(halves.back());
    // Written as a negated "within range" so that NaN, for which every comparison is false, is
    // refused too.
    if (!value || !(*value >= setting->m_Min && *value <= setting->m_Max)) RefuseWord("value out of range in", word);
    owner.*setting->m_Member = *value;
}

Voice ReadVoice(ScoreWords words) {
    if (words.size() < 2) throw std::runtime_error("a voice needs a name and a wave");
    const auto wave = EnumFromName<Wave>(words[1]);
    if (!wave) RefuseWord("unknown wave", words[1]);
    Voice voice{std::string(words[0]), *wave};
    for (std::string_view word : words.subspan(2)) ReadSetting(voice, kVoiceSettings, word);
    return voice;
}

/// "C4", "F#5", "Bb2".
int ReadPitch(std::string_view word) {
    // The place of a letter is its distance from C in semitones: C is 0, E 4, F 5 and B 11.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const bool wellFormed = word.size() == 2 || (word.size() == 3 && (word[1] == '#' || word[1] == 'b'));
    if (!wellFormed || kSemitones.find(word.front()) == kSemitones.npos || word.back() < '0' || word.back() > '8') {
        RefuseWord("unknown note", word);
    }
    // The added octave makes A4 come out as 5 * 12 + 9 = 69. "Bb2" is 3 * 12 + 11 - 1 = 46.
    const int octave = word.back() - '0' + 1;
    return octave * 12 + static_cast<int>(kSemitones.find(word.front())) + (word[1] == '#') - (word[1] == 'b');
}

void ReadNotes(Voice& voice, ScoreWords words) {
    for (std::string_view word : words) {
        // A bar line is for the reader of the text and takes no step.
        if (word == "|") continue;
        if (word == "-") {
            // Lengthens by one step whatever ends right here, so a whole chord is held together.
            // After a rest nothing ends here: in "C4 - . -" the note gets length 2 and the last
            // word only passes a step.
            for (Note& note : voice.m_Notes) note.m_Length += note.m_Start + note.m_Length == voice.m_Steps;
        } else if (word != ".") {
            // The notes of a chord such as "C4+E4" share their start, as the step is counted once
            // after the word.
            for (std::string_view name : Split(word, '+')) voice.m_Notes.push_back({ReadPitch(name), voice.m_Steps});
        }
        ++voice.m_Steps;
    }
}

void ReadScoreLine(Score& score, ScoreWords words) {
    if (words.empty() || words.front().starts_with('#')) return;
    const std::string_view head = words.front();
    if (head == "sound" || head == "loop") {
        score.m_Loops = head == "loop";
        for (std::string_view word : words.subspan(1)) ReadSetting(score, kScoreSettings, word);
    } else if (head == "voice") {
        score.m_Voices.push_back(ReadVoice(words.subspan(1)));
    } else {
        // The search covers the voices declared so far, so a voice has to come before its notes.
        const auto voice = std::ranges::find(score.m_Voices, head, &Voice::m_Name);
        if (voice == score.m_Voices.end()) RefuseWord("unknown voice", head);
        ReadNotes(*voice, words.subspan(1));
    }
}

}  // namespace

Score Score::Parse(std::string_view text) {
    Score score;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        try {
            ReadScoreLine(score, Words(line));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }

    const int steps = score.Steps();
    // The length is known only now. At 0.1 seconds a step the limit is 3000 steps.
    if (steps == 0 || steps * score.m_StepSeconds > kLongestScoreSeconds) {
        throw std::runtime_error("the sound is empty or too long");
    }
    for (const Voice& voice : score.m_Voices) {
        // This has to come before the division below, and MixVoice also counts on it, since it
        // advances by the voice's steps.
        if (voice.m_Steps == 0) RefuseWord("no notes for voice", voice.m_Name);
        // A loop of 16 steps can be filled by a voice of 4, but not by one of 6, which would be
        // cut off in its third round.
        if (score.m_Loops && steps % voice.m_Steps != 0) RefuseWord("the loop is not filled by voice", voice.m_Name);
    }
    return score;
}

// The longest voice sets the length. Without voices it is 0, which Parse refuses.
int Score::Steps() const {
    int steps = 0;
    for (const Voice& voice : m_Voices) steps = std::max(steps, voice.m_Steps);
    return steps;
}

}  // namespace ebrin::pack
