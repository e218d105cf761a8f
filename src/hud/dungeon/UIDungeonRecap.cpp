/*
 * Fills the summary of a finished run. Show stores the player lines and writes the run's totals
 * once, and ShowPlayers then draws a row for each line that has one. OnUpdate refreshes just the
 * local player's level and experience. Hide hands over to UIDungeonEnd, if the scene has one, to
 * show the currency.
 */
#include "hud/dungeon/UIDungeonRecap.h"

#include <fmt/core.h>

#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "hud/dungeon/UIDungeonEnd.h"
#include "world/player/Player.h"

namespace ebrin {

REGISTER_COMPONENT(UIDungeonRecap);
REGISTER_COMPONENT(UIPlayerRecap);

void UIDungeonRecap::Show(const std::vector<ElementPlayerRecap>& lines, const DungeonEndRecapPanels& totals) {
    m_Show = true;
    // Stored before ShowPlayers, which reads the lines from this member, as does
    // GetIndexLocalPlayerRecap.
    m_ElementPlayerRecap = lines;
    ShowPlayers();

    const int kills = totals.m_TotalMobKillByPlayer;
    // The test avoids a division by zero in a run without kills. With 2 kills of 3 the text is "2
    // 66%", as the fraction is cut off.
    const float share = totals.m_TotalMobKill ? static_cast<float>(kills) / totals.m_TotalMobKill : 0;
    m_KillText->SetText(fmt::format("{} {}%", kills, TruncateToInt(share * 100)));
    m_MoneyText->SetText(std::to_string(totals.m_Currency));
    m_TotalDead->SetText(std::to_string(totals.m_TotaDead));
    m_PctDone->SetText(fmt::format("{}%", totals.m_TotalPct));
    // A total of 125 is written as 2"5: the remainder gets no leading zero.
    m_TotalTime->SetText(fmt::format("{}\"{}", totals.m_TotalTime / 60, totals.m_TotalTime % 60));
}

void UIDungeonRecap::ShowPlayers() {
    const int own = GetIndexLocalPlayerRecap();
    for (int i = 0; i < std::ssize(m_UIPlayerRecap); ++i) {
        UIPlayerRecap& row = *m_UIPlayerRecap[i];
        // Rows without a line are switched off, and lines beyond the last row are not shown.
        row.Object().SetActive(i < std::ssize(m_ElementPlayerRecap));
        if (!row.Object().IsActive()) continue;

        const ElementPlayerRecap& line = m_ElementPlayerRecap[i];
        row.m_Name->SetText(line.m_PlayerName);
        row.m_Share->SetText(fmt::format("{}%", line.m_PctDamage));
        row.m_Fill->SetFill(line.m_PctDamage / 100.0f);
        row.m_OwnMark->SetActive(i == own);
    }
}

int UIDungeonRecap::GetIndexLocalPlayerRecap() const {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // Lines are matched by name and the first match wins. Without a player the loop does not run,
    // and -1 marks no row.
    for (int i = 0; player && i < std::ssize(m_ElementPlayerRecap); ++i) {
        if (m_ElementPlayerRecap[i].m_PlayerName == player->Name()) return i;
    }
    return -1;
}

void UIDungeonRecap::Hide() {
    m_Show = false;
    if (const Ref<UIDungeonEnd> end = FindFirst<UIDungeonEnd>()) end->ShowCurrency();
}

void UIDungeonRecap::OnUpdate() {
    ApplySceneRule();
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || !m_Panel->IsActive()) return;
    m_LevelText->SetText(std::to_string(player->m_Level));
    m_ImageFilled->SetFill(player->ExperiencePercent());
}

}  // namespace ebrin
