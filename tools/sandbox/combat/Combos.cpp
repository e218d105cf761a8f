/*
 * Keeps the nova charges and the slice timer of players in step with their casts. Each new player
 * starts with full charges and a repeating timer that refills them, and the reaction to a begun
 * cast adds to them or spends them. Both ways go through Charge, which holds the limits.
 */
#include "sandbox/combat/Casting.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr std::uint32_t kSlice = 1;
constexpr std::uint32_t kNova = 6;
constexpr std::uint32_t kCleaver = 33;
constexpr int kComboLength = 2;

constexpr std::uint8_t kMaxCharges = 3;
constexpr int kTenthsPerCharge = 10;
constexpr int kTenthsPerSlice = 3;
constexpr float kSecondsPerTenth = 1;

// Counts charges and progress together in tenths, so that a carry or a borrow needs no case of its
// own. 2 charges and 8 tenths plus 3 would be 31, which is cut to 30: 3 charges and no progress. A
// nova at 1 charge and 4 tenths leaves 0 and 4.
void Charge(Player& player, int tenths) {
    const int total = std::clamp(player.m_ChargeNova * kTenthsPerCharge + player.m_ChargeNovaProgess + tenths, 0,
                                 kMaxCharges * kTenthsPerCharge);
    player.m_ChargeNova = static_cast<std::uint8_t>(total / kTenthsPerCharge);
    player.m_ChargeNovaProgess = total % kTenthsPerCharge;
}

/// The spells that the skill bar knows by their ids: the slice with its follow-up, and the nova with its charges.
class Combos : public Topic {
public:
    explicit Combos(Sandbox& sandbox) {
        sandbox.Get<MapServer>().OnNewPlayer([](Visitor& visitor) {
            Player& player = visitor.As<Player>();
            player.m_ChargeNova = kMaxCharges;
            player.CallEvery(kSecondsPerTenth, kSecondsPerTenth, [&player] { Charge(player, 1); });
        });
        sandbox.Get<Casting>().OnBegun([](Entity& caster, std::uint32_t spellId) {
            // Creatures cast through Casting too, but have no skill bar to follow.
            if (auto* player = dynamic_cast<Player*>(&caster)) Follow(*player, spellId);
        });
    }

private:
    static void Follow(Player& player, std::uint32_t spellId) {
        if (spellId == kSlice) {
            player.m_TimerComboSlice = Network::Time();
            Charge(player, kTenthsPerSlice);
        } else if (spellId == kNova) {
            Charge(player, -kTenthsPerCharge);
        } else if (spellId == kCleaver && player.m_IsTargetingAttackable && player.target &&
                   player.ConnectionToClient()) {
            // Called on the target but sent to the caster's connection alone, so the other players
            // see no combo.
            player.target->TargetShowDamagePopup.To(player.ConnectionToClient(), eDamageType::Combo, kComboLength);
        }
    }
};

REGISTER_TOPIC(Combos);

}  // namespace
}  // namespace ebrin::sandbox
