/*
 * Turns game events into mascot hints by matching them against the server's trigger table. A
 * handler names a trigger type and perhaps a condition, Scan walks the records of that type, and
 * those that match and have showings left are counted and passed to the corner bubble of UIFaq.
 * The counts live in Preferences, so they belong to the device and not to a character. The tables
 * are read from HelpTables at each event, and only level changes are subscribed to here.
 */
#include "tutorial/help/TutoFaq.h"

#include <algorithm>
#include <iterator>

#include "engine/platform/Preferences.h"
#include "foundation/text/Parsing.h"
#include "hud/registry/UIUtils.h"
#include "tutorial/help/HelpTables.h"
#include "tutorial/help/UIFaq.h"
#include "world/WorldNotices.h"
#include "world/creatures/Monster.h"
#include "world/objects/InteractableObject.h"
#include "world/player/Player.h"

namespace ebrin::TutoFaq {
namespace {

using Trigger = ServerScriptableTutoTrigger;

constexpr char kFirstLoginKey[] = "PlayerFirstLogin";
// A trigger whose first data field parses to -1 matches a target with any id.
constexpr std::int32_t kAnyTarget = -1;

// The key is the bare id, so trigger 12 is counted under "12".
std::int32_t TimesShown(std::int32_t triggerId) {
    return Preferences::GetInt(std::to_string(triggerId));
}

/// Shows each trigger of that type that matches and is not used up.
void Scan(eTutoTriggerType type, const std::function<bool(const Trigger&)>& matches = nullptr,
          Local language = Utils::m_LanguageClient) {
    // The triggers are copies, so showing a hint cannot disturb the loop. When several match, each
    // one is counted, and each later text replaces the one before it in the single bubble.
    for (const Trigger& trigger : GetTriggersForType(type)) {
        if (matches && !matches(trigger)) continue;
        if (CheckTriggeredTimes(trigger.m_TriggerId, trigger.m_TriggerCount)) {
            AddTriggerCountAndShowCarboner(trigger, language);
        }
    }
}

// An empty target shows nothing, not even for triggers that accept any target.
template <class Target>
void ScanForTarget(eTutoTriggerType type, const Ref<Target>& target) {
    if (!target) return;
    Scan(type, [&](const Trigger& trigger) {
        const std::int32_t wanted = Extensions::ToInt(trigger.m_TriggerData0);
        // Compares by value whatever the signedness of m_Id, so a negative number in the table
        // cannot equal a large unsigned id.
        return wanted == kAnyTarget || std::cmp_equal(wanted, target->m_Id);
    });
}

const Subscription kLevelHints =
    WorldNotices::m_PlayerLevelChanged.Subscribe([](const Ref<Player>& player) { OnPlayerLevelUp(*player); });

}  // namespace

std::vector<ServerScriptableTutoTrigger> GetTriggersForType(eTutoTriggerType type) {
    std::vector<Trigger> found;
    std::ranges::copy_if(HelpTables::m_Current.m_CacheServerScriptableTutoTrigger.Records(), std::back_inserter(found),
                         [type](const Trigger& trigger) { return trigger.m_TriggerType == type; });
    return found;
}

// With a maximum of 3, counts of 0, 1 and 2 pass and 3 does not.
bool CheckTriggeredTimes(std::int32_t triggerId, std::int32_t maximum) {
    return TimesShown(triggerId) < maximum;
}

void AddTriggerCountForPlayer(std::int32_t triggerId) {
    Preferences::SetInt(std::to_string(triggerId), TimesShown(triggerId) + 1);
}

void AddTriggerCountAndShowCarboner(const Trigger& trigger, Local language) {
    const auto* hint = HelpTables::m_Current.m_CacheServerScriptableTutoFaq.Find(trigger.m_TriggerTutoId);
    // Checked before counting, so a trigger without a text, or one that fires before the window
    // exists, uses up none of its showings.
    if (!hint || !UIUtils::m_UIFaq) return;
    AddTriggerCountForPlayer(trigger.m_TriggerId);
    UIUtils::m_UIFaq->ShowHintCarboner(GetHintForPlayerLocal(*hint, language), hint->m_TutoFaqArticleId);
}

const std::string& GetHintForPlayerLocal(const ServerScriptableTutoFaq& hint, Local language) {
    return HelpText(language, hint.m_TutoFaqHintFr, hint.m_TutoFaqHintEn, hint.m_TutoFaqHintEs, hint.m_TutoFaqHintPt);
}

void OnPlayerLevelUp(const Player& player) {
    if (Utils::ClientLocalPlayer() != &player) return;
    Scan(eTutoTriggerType::LevelUp, [&](const Trigger& trigger) {
        const std::int32_t level = Extensions::ToInt(trigger.m_TriggerData0);
        Log::Info("Trying tuto trigger : {}", trigger.m_TriggerName);
        Log::Info("Player Level {} && trigger : {}", player.m_Level, level);
        Log::Info("TriggerCount : {} & PlayerTriggered : {}", trigger.m_TriggerCount, TimesShown(trigger.m_TriggerId));
        // The level must be equal, not just reached: a trigger for level 5 stays silent when a
        // player goes from 4 straight to 6. A value of 0 matches nobody.
        return level != 0 && level == player.m_Level;
    });
}

// The caller gives the language here, where the other events use Utils::m_LanguageClient.
void OnPlayerFirstConnexion(Local language) {
    if (CheckPlayerFirstLogin()) Scan(eTutoTriggerType::OnPlayerFirstConnexion, nullptr, language);
}

bool CheckPlayerFirstLogin() {
    return Preferences::GetInt(kFirstLoginKey) == 1;
}

void SetPlayerFirstLogin() {
    Preferences::SetInt(kFirstLoginKey, 1);
}

void OnPlayerTargetMob(const Ref<Monster>& target) {
    ScanForTarget(eTutoTriggerType::TargettingMob, target);
}

void OnPlayerTargetNpc(const Ref<Monster>& target) {
    ScanForTarget(eTutoTriggerType::TargettingNpc, target);
}

void OnPlayerTargetInterractableObject(const Ref<InteractableObject>& target) {
    ScanForTarget(eTutoTriggerType::TargettingInteractableObject, target);
}

void OnPlayerTargetLoot(const Ref<Entity>& target) {
    ScanForTarget(eTutoTriggerType::TargettingLoot, target.As<Monster>());
}

void OnPlayerTargetPlayer() {
    Scan(eTutoTriggerType::TargettingPlayer);
}

void OnPlayerTargetPvpPlayer() {
    Scan(eTutoTriggerType::TargettingPvpPlayer);
}

void OnPlayerRevive() {
    Scan(eTutoTriggerType::OnPlayerRevive);
}

void OnPlayerItemBroke() {
    Scan(eTutoTriggerType::OnPlayerItemBroke);
}

}  // namespace ebrin::TutoFaq
