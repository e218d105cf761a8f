#include <algorithm>
#include <functional>
#include <limits>
#include <map>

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

/// Plays a faulty server, which a client must outlive without an error. What it spoils in a character is put back
/// before the character next enters a map, so that the next login finds it as it was.
class Nonsense : public Topic {
public:
    explicit Nonsense(Sandbox& sandbox) {
        MapServer& maps = sandbox.Get<MapServer>();
        maps.OnEntering([this](Visitor& visitor) { Mend(visitor.As<Player>()); });
        sandbox.AddCommand("player garble", "sends the player unknown ids, stray indices and numbers that are none",
                           [this, &maps](Arguments&) {
                               Player& player = maps.Current().As<Player>();
                               Undo& undo = m_Undo[&player];
                               GarbleLists(player, undo);
                               GarbleValues(player, undo);
                               GarbleCalls(player);
                           });
    }

private:
    /// Steps that each put back one value or list, newest last.
    using Undo = std::vector<std::function<void()>>;

    template <class T>
    static void Keep(T& value, Undo& undo) {
        undo.push_back([&value, kept = value] { value = kept; });
    }

    /// For a list that it empties.
    template <class T>
    static void Keep(SyncList<T>& list, Undo& undo) {
        undo.push_back([&list, kept = list.Elements()] {
            list.Clear();
            for (const T& element : kept) list.Add(element);
        });
    }

    /// For an element that it changes: the rest of the list may change meanwhile.
    template <class T>
    static void KeepAt(SyncList<T>& list, int index, Undo& undo) {
        undo.push_back([&list, index, kept = list[index]] {
            if (list.IsIndex(index)) list.Set(index, kept);
        });
    }

    /// For elements that it adds, which the server may have moved meanwhile, or removed.
    template <class T, class Predicate>
    static void Weed(SyncList<T>& list, Predicate isStray, Undo& undo) {
        undo.push_back([&list, isStray] {
            for (int index = list.FindIndex(isStray); index >= 0; index = list.FindIndex(isStray)) list.RemoveAt(index);
        });
    }

    template <class T>
    static void Spoil(T& field, std::type_identity_t<T> value, Undo& undo) {
        Keep(field, undo);
        field = value;
    }

    void Mend(Player& player) {
        const auto found = m_Undo.find(&player);
        if (found == m_Undo.end()) return;
        std::for_each(found->second.rbegin(), found->second.rend(), [](const auto& step) { step(); });
        m_Undo.erase(found);
    }

    static void GarbleLists(Player& player, Undo& undo) {
        const auto hasUnknownId = [](const auto& element) { return element.m_Id == kUnknownId; };
        const auto hasUnknownEffect = [](const Aura& aura) { return aura.m_EffectIndex == kUnknownKind; };
        Weed(player.m_Skills, hasUnknownId, undo);
        KeepAt(player.SkillBar(), Player::kSkillBarSlots - 1, undo);
        Weed(player.m_AuraList, hasUnknownEffect, undo);
        Keep(player.Currencies(), undo);
        Keep(player.Experiences(), undo);
        Weed(player.QuestsInProgress(), hasUnknownId, undo);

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

    static void GarbleValues(Player& player, Undo& undo) {
        // Entering a map forgets the current skill anyway.
        player.m_CurrentSkill = kUnknownId;
        Spoil(player.m_Mana, -1, undo);
        Spoil(player.m_MaxMana, 0, undo);
        Spoil(player.m_CurrentSkin, kUnknownId, undo);
        Spoil(player.m_CurrentWeaponSkin, kUnknownId, undo);
        Spoil(player.m_CurrentTitle.m_Type, eTitleType{kUnknownKind}, undo);
        Spoil(player.m_RespawnTimeEnd, kNotANumber, undo);
        Spoil(player.m_TimerComboSlice, kNotANumber, undo);
        Spoil(player.NextBonusTimer(), kNotANumber, undo);
        // The charges drain while their progress is below zero.
        Keep(player.m_ChargeNova, undo);
        Spoil(player.m_ChargeNovaProgess, -kUnknownId, undo);
        Spoil(player.m_PlayerSyncToOwner->m_Run, kUnknownKind, undo);
        Spoil(player.GetParty().m_Members, {{.m_ID = kUnknownId, .m_Race = kUnknownKind}}, undo);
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
        // A NUL, an escape, a delete and a C1 control, none of which a player should see.
        player.m_Chat->RpcMsgLocal(std::string("Hello\0\033\177\302\205 there", 16));
    }

    std::map<const Player*, Undo> m_Undo;
};

REGISTER_TOPIC(Nonsense);

}  // namespace
}  // namespace ebrin::sandbox
