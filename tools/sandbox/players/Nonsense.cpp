#include <limits>

#include "sandbox/map/MapServer.h"
#include "world/chat/Chat.h"
#include "world/movement/NetworkNavMeshAgentRubberbanding2D.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr std::uint16_t kUnknownId = 60000;
constexpr std::uint8_t kUnknownKind = 200;
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr Vec2 kNowhere{kNotANumber, kEndless};
// Skill times are doubles.
constexpr double kEndlessTime = std::numeric_limits<double>::infinity();
constexpr double kNotATime = std::numeric_limits<double>::quiet_NaN();

/// Plays a faulty server, which a client must outlive without an error.
class Nonsense : public Topic {
public:
    explicit Nonsense(Sandbox& sandbox) {
        sandbox.AddCommand("player garble", "sends the player unknown ids, stray indices and numbers that are none",
                           [&maps = sandbox.Get<MapServer>()](Arguments&) {
                               Player& player = maps.Current().As<Player>();
                               GarbleLists(player);
                               GarbleValues(player);
                               GarbleCalls(player);
                           });
    }

private:
    static void GarbleLists(Player& player) {
        player.m_Skills.Add({.m_Id = kUnknownId, .m_CastTimeEnd = kEndlessTime, .m_CooldownEnd = kNotATime});
        player.SkillBar().Set(Player::kSkillBarSlots - 1, {SkillBarTypeReference::Skill, kUnknownId});

        Aura aura;
        aura.m_EffectIndex = aura.m_AuraType = kUnknownKind;
        aura.m_DurationBegin = kNotANumber;
        aura.m_DurationEnd = kEndless;
        for (const std::uint32_t spellId : {player.m_Skills[0].m_Id, std::uint32_t{kUnknownId}}) {
            aura.m_SpellId = static_cast<std::uint16_t>(spellId);
            player.m_AuraList.Add(aura);
        }
        player.Currencies().Clear();
        player.Experiences().Clear();

        Quest quest{.m_Id = kUnknownId};
        quest.m_ObjectifsProgress = {{.m_Type = eQuestObjectiveType{kUnknownKind}, .m_ObjectiveMax = -1},
                                     {.m_Type = eQuestObjectiveType::GatherItems, .m_ObjectiveMax = 1, .m_Data0 = -1}};
        player.QuestsInProgress().Add(quest);
    }

    static void GarbleValues(Player& player) {
        player.m_CurrentSkill = kUnknownId;
        player.m_Mana = -1;
        player.m_MaxMana = 0;
        player.m_CurrentSkin = player.m_CurrentWeaponSkin = kUnknownId;
        player.m_CurrentTitle.m_Type = eTitleType{kUnknownKind};
        player.m_RespawnTimeEnd = kNotANumber;
        player.m_TimerComboSlice = player.NextBonusTimer() = kNotANumber;
        player.m_ChargeNovaProgess = -kUnknownId;
        player.m_PlayerSyncToOwner->m_Run = kUnknownKind;
        player.GetParty().m_Members = {{.m_ID = kUnknownId, .m_Race = kUnknownKind}};
    }

    static void GarbleCalls(Player& player) {
        player.RpcWarped(kNowhere, kNowhere);
        player.RpcChangeDirection(kNowhere);
        player.TargetForceDirection(kNowhere);
        player.m_Rubberbanding->TargetResetMovement(kNowhere);
        player.RpcPlayAnimations(kNowhere, kUnknownId, kUnknownId);
        player.RpcTriggerAnimationOnAnimator("Unknown");
        player.TargetSetTarget(kUnknownId);
        player.TargetSetSecondaryTarget(kUnknownId);
        player.TargetSendUpdateEntityGlitterState(kUnknownId, true);
        player.TargetSendUpdateEntityOverHeadIcon(player.NetId(), OverHeadIconPreset{kUnknownKind});
        player.TargetShowDamagePopup(eDamageType{kUnknownKind}, std::numeric_limits<std::int32_t>::min());
        player.TargetSendTimedFloatingText({}, kNotANumber, kEndless, -1, -1);
        player.TargetPartyPosSync(kUnknownId, kNowhere);
        player.TargetPrintLoadingScreenForTime(kNotANumber);
        player.m_Chat->TargetChatMsg({}, eChatFilters{kUnknownKind});
        player.m_Chat->RpcMsgLocal({});
    }
};

REGISTER_TOPIC(Nonsense);

}  // namespace
}  // namespace ebrin::sandbox
