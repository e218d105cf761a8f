/*
 * Builds the tables that link animations, facings and frames to the names of clips and sprites.
 * Names are put together from a stem, a direction word and a frame number. The tables are filled
 * during static initialization from one another, in the order in which they stand here, so a table
 * must stay below those it reads.
 */
#include "appearance/sprites/AnimationNaming.h"

#include "world/player/Player.h"

namespace ebrin::Utils {
namespace {

// The stems are matched as text against clip names, so their spelling counts, including "Lauch".
// An animation used below without a stem makes at() throw during start-up.
const std::map<AnimationType, std::string> kStems{
    {AnimationType::Walk, "Walk"},
    {AnimationType::Run, "Run"},
    {AnimationType::Stop, "Stop"},
    {AnimationType::Wait, "Wait"},
    {AnimationType::CarrySword, "WaitSword"},
    {AnimationType::CarryWand, "WaitWand"},
    {AnimationType::CarryBow, "WaitBow"},
    {AnimationType::AttackSword, "AttackSword"},
    {AnimationType::AttackWand, "AttackWand"},
    {AnimationType::AttackBow, "AttackBow"},
    {AnimationType::Incantation, "Incantation"},
    {AnimationType::LaunchSpellPositif, "LauchSpellPositif"},
    {AnimationType::LaunchSpellNegatif, "LauchSpellNegatif"},
};

}  // namespace

const std::map<Direction, std::string> m_DirectionToString{
    {Direction::Down, "Down"}, {Direction::Left, "Left"}, {Direction::Right, "Right"}, {Direction::Up, "Up"}};

const NameTable<std::map<Direction, std::string>> m_AnimationNamingForDirection = [] {
    NameTable<std::map<Direction, std::string>> clips;
    for (const AnimationType animation : m_AnimationFrameNumber) {
        const std::string& stem = kStems.at(animation);
        // Walk and Left give clips["Walk"]["Left" as a Direction] = "WalkLeft".
        for (const auto& [facing, word] : m_DirectionToString) clips[stem][facing] = stem + word;
    }
    return clips;
}();

const NameTable<std::array<std::string, kFramesPerClip>> m_AnimationNamingDico = [] {
    NameTable<std::array<std::string, kFramesPerClip>> frames;
    for (const auto& [stem, clips] : m_AnimationNamingForDirection) {
        for (const auto& [facing, clip] : clips) {
            for (int frame = 0; frame < kFramesPerClip; ++frame)
                frames[clip][frame] = clip + "_" + std::to_string(frame);
        }
    }
    return frames;
}();

// Lists the stems that each line of a strip stands for. The top half has all the lines, while the
// bottom half has only those of bottom animations, packed without gaps.
const StripNames m_NamingDicoReverse = [] {
    StripNames names;
    auto& [top, bottom] = names;
    int bottomLines = 0;
    for (int line = 0; line < kAnimationLines; ++line) {
        const AnimationType animation = AnimationOfLine(line);
        top[line] = {kStems.at(animation)};
        if (IsBottomAnimation(animation)) bottom[bottomLines++] = top[line];
    }
    // The last bottom line serves three carrying poses, so it gets the bow and wand stems as well.
    // This needs the pose with the sword to be the last bottom animation in line order.
    std::vector<std::string>& carrying = bottom[bottomLines - 1];
    carrying.push_back(kStems.at(AnimationType::CarryBow));
    carrying.push_back(kStems.at(AnimationType::CarryWand));
    return names;
}();

// An unknown clip or a frame out of range gives an empty view. Otherwise the view points into the
// constant table, so it stays valid after the call.
std::string_view FrameName(std::string_view clip, int frame) {
    const auto found = m_AnimationNamingDico.find(clip);
    if (found == m_AnimationNamingDico.end() || frame < 0 || frame >= kFramesPerClip) return {};
    return found->second[frame];
}

}  // namespace ebrin::Utils

namespace ebrin {

// Maps a full clip name back to its animation whatever the facing, so "WaitBowUp" gives CarryBow.
// It is defined here because it reads kStems, which is local to this source and must be filled
// first.
const NameTable<AnimationType> Player::m_StringToAnimationType = [] {
    NameTable<AnimationType> animations;
    for (const auto& [animation, stem] : Utils::kStems) {
        for (const auto& [facing, word] : Utils::m_DirectionToString) animations[stem + word] = animation;
    }
    return animations;
}();

}  // namespace ebrin
