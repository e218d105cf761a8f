#include "sandbox/combat/Levels.h"

#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr std::uint8_t kLastLevel = 60;
constexpr std::uint32_t kExtraExperiencePerLevel = 50;
constexpr std::uint32_t kHealthPerLevel = 15;
constexpr std::uint32_t kManaPerLevel = 5;

void LevelUp(Player& player) {
    ++player.m_Level;
    ++player.TalentPoint();
    ++player.m_Caracteristics.m_Attack;
    ++player.m_Caracteristics.m_Defense;
    player.m_Caracteristics.m_MaxHealth += kHealthPerLevel;
    player.m_MaxHealth += kHealthPerLevel;
    player.m_MaxMana += kManaPerLevel;
    if (!player.EventDied()) {
        player.m_Health = player.m_MaxHealth;
        player.SetMana(player.m_MaxMana);
    }
    // A client writes the level into the name overlay only when the title changes. One that is not worn has no use for
    // its id.
    if (player.m_CurrentTitle.m_Type == eTitleType::None) player.m_CurrentTitle.m_Id = player.m_Level;
}

}  // namespace

REGISTER_TOPIC(Levels);

Levels::Levels(Sandbox& sandbox) {
    sandbox.AddCommand("player experience AMOUNT", "gives the player experience, and the levels that follow",
                       [&maps = sandbox.Get<MapServer>()](Arguments& arguments) {
                           GiveExperience(maps.Current().As<Player>(), arguments.Number<std::uint16_t>());
                       });
}

void Levels::GiveExperience(Player& player, std::uint32_t amount) {
    const int index =
        player.Experiences().FindIndex([](const Experience& track) { return track.m_Type == eExperienceType::Normal; });
    if (index < 0) return;

    const std::uint8_t oldLevel = player.m_Level;
    Experience track = player.Experiences()[index];
    track.m_Experience += amount;
    while (track.m_Experience >= track.m_ExperienceMax && player.m_Level < kLastLevel) {
        track.m_Experience -= track.m_ExperienceMax;
        track.m_ExperienceMax += kExtraExperiencePerLevel;
        LevelUp(player);
    }
    track.m_Level = player.m_Level;
    player.Experiences().Set(index, track);

    // No number is sent for experience: the client would show it as a wound.
    if (player.ConnectionToClient() && player.m_Level != oldLevel) player.m_Caracteristics.UpdateToPlayer(player);
}

}  // namespace ebrin::sandbox
