/*
 * Carries out the presses of the developer buttons. Each handler looks up the local player at the
 * moment of the press, so none has to be there when the panel is made. Six of them call a Cmd
 * method of that player, while the toast and the floating number are started directly from here.
 */
#include "devtools/panels/TestButtons.h"

#include <array>

#include "engine/animation/feedback/FeedbackPlayer.h"
#include "engine/core/Random.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "hud/achievements/UIAchivement.h"
#include "net/map/NetworkManagerMMO.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

constexpr std::uint32_t kTestSpell = 225;
constexpr std::uint32_t kTestSpellEffect = 430;
// The largest number itself can come up, so the draw below passes one more as its bound.
constexpr int kLargestTestNumber = 199;

}  // namespace

REGISTER_COMPONENT(UITestAchivement);
REGISTER_COMPONENT(UITestBerserk);
REGISTER_COMPONENT(UITestEndDungeon);
REGISTER_COMPONENT(UITestItemReward);
REGISTER_COMPONENT(UITestNovaPoint);
REGISTER_COMPONENT(UITestSpawnMoney);
REGISTER_COMPONENT(UITestSpell);
REGISTER_COMPONENT(UITestFloatingText);

void UITestAchivement::TestUIAchiement() {
    // Looked up at each press, so a scene without a toast only leaves the button without effect.
    const auto toast = FindFirst<UIAchivement>();
    if (toast && Utils::ClientLocalPlayer()) toast->StartPanel("Test");
}

void UITestBerserk::TestBersek() {
    if (const auto player = Utils::ClientLocalPlayer()) player->CmdTestBerserk();
}

void UITestEndDungeon::EndDungeon() {
    if (const auto player = Utils::ClientLocalPlayer()) player->CmdEndDungeon();
}

void UITestItemReward::TestReward() {
    // The index moves on only when a command goes out: the first sends 0, the next 1, and a press
    // without a player uses up none.
    if (const auto player = Utils::ClientLocalPlayer()) player->CmdTestItem(index++);
}

void UITestNovaPoint::NovaPoint() {
    if (const auto player = Utils::ClientLocalPlayer()) player->CmdAddComboPoint(1);
}

void UITestSpawnMoney::TestUISpawnMoney() {
    if (const auto player = Utils::ClientLocalPlayer()) player->CmdSpawnMoney();
}

void UITestSpell::TestSpell() {
    if (const auto player = Utils::ClientLocalPlayer()) player->CmdRPCSkillAnimation(kTestSpell, kTestSpellEffect);
}

void UITestFloatingText::TestFloatingText() {
    const auto player = Utils::ClientLocalPlayer();
    const auto manager = NetworkManagerMMO::m_singleton;
    // Both are needed, as the manager holds the feedbacks and the player gives the place.
    if (!player || !manager) return;

    const std::array kinds{manager->m_DamageFeedbackCrit, manager->m_DamageFeedbackHeal,
                           manager->m_DamageFeedbackDamage};
    // The upper bound is left out of the draw, so three kinds give index 0, 1 or 2. A kind that is
    // not set shows nothing at that press.
    if (const Ref<FeedbackPlayer> feedback = kinds[Random::Int(0, std::ssize(kinds))]) {
        feedback->PlayAt(player->Object().Position(), static_cast<float>(Random::Int(1, kLargestTestNumber + 1)));
    }
}

}  // namespace ebrin
