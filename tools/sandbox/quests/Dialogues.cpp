#include "sandbox/quests/Dialogues.h"

#include "sandbox/creatures/Creatures.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

constexpr std::int32_t kLeavePartyValue = 1;

void OfferCompany(Dialogue& dialogue) {
    using enum NPCMenuButtons;
    dialogue.Say("What would you like to do?");
    if (&dialogue.m_Speaker != &dialogue.m_Player) {
        dialogue.Add(GroupInvitePlayer, "Invite to the party");
        dialogue.Add(TradeInvitePlayer, "Offer a trade");
        dialogue.Add(AddFriendPlayer, "Add as a friend");
        dialogue.Add(AddGuildPlayer, "Invite to the guild");
    }
    if (dialogue.m_Player.InParty()) dialogue.Add(GroupInvitePlayer, "Leave the party", kLeavePartyValue);
}

}  // namespace

GossipTextStructList Untranslated(const std::string& text) {
    return GossipTextStructList::Of(text, text, text, text);
}

void Dialogue::Say(const std::string& text) {
    m_Pages.front().m_GossipText = Untranslated(text);
}

void Dialogue::Add(NPCMenuButtons kind, const std::string& label, std::int32_t value) {
    m_Pages.front().AddGossipOption({Untranslated(label), kind, {value}});
}

GeneralGossipBuild& Dialogue::Offer(const std::string& label, const std::string& text, NPCMenuButtons kind,
                                    const std::string& answer, std::vector<std::int32_t> pageValues,
                                    std::int32_t value) {
    Add(NPCMenuButtons::SubGossip, label);
    m_Pages.front().m_GossipButtonOptions.back().AddSubOption(static_cast<std::int8_t>(m_Pages.size()));

    GeneralGossipBuild& page = m_Pages.emplace_back();
    page.m_GossipText = Untranslated(text);
    page.m_Datas = std::move(pageValues);
    page.AddGossipOption({Untranslated(answer), kind, {value}});
    page.AddGossipOption({Untranslated("Not now"), NPCMenuButtons::CloseActualGossip, {}, 0});
    return page;
}

REGISTER_TOPIC(Dialogues);

Dialogues::Dialogues(Sandbox& sandbox) {
    MapServer& maps = sandbox.Get<MapServer>();
    maps.On(&Player::CmdSpeakToNPC, [this, &maps](Player& player, std::uint32_t netId) {
        const Ref<NetworkIdentity> spoken = maps.Server().Spawned().Find(netId);
        if (Entity* speaker = spoken ? spoken->Object().FindInterface<Entity>() : nullptr) Open(player, *speaker);
    });
    maps.On(&Player::CmdSpeakToPlayer, [](Player& player) {
        if (!player.target) return;
        Dialogue dialogue{player, *player.target};
        OfferCompany(dialogue);
        player.TargetSendGossip(dialogue.m_Pages);
    });
}

void Dialogues::OnTalk(Species speaker, Contribution contribution) {
    OnAnyTalk([speaker, contribution = std::move(contribution)](Dialogue& dialogue) {
        if (Creatures::SpeciesOf(dialogue.m_Speaker) == speaker) contribution(dialogue);
    });
}

void Dialogues::Open(Player& player, Entity& speaker) {
    Dialogue dialogue{player, speaker};
    dialogue.Say("Good day to you, traveller.");
    for (const Contribution& contribute : m_Contributions) {
        contribute(dialogue);
        if (dialogue.m_Pages.empty()) return;
    }
    if (player.target != &speaker) {
        player.TargetSetSecondaryTarget(speaker.NetId());
        for (GeneralGossipBuild& page : dialogue.m_Pages) page.m_OwnerNetId = speaker.NetId();
    }
    player.TargetSendGossip(dialogue.m_Pages);
}

}  // namespace ebrin::sandbox
