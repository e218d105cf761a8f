#include <fmt/core.h>

#include "engine/scene/format/AssetType.h"
#include "tests/support/CreatureTest.h"
#include "world/scene/Respawn.h"

namespace ebrin {
namespace {

class RespawnPoints : public CreatureTest {
protected:
    RespawnPoints() {
        const DataNode controller =
            DataNode::FromJson(R"({"triggers": "DISCOVERY", "layers": [{"states": [{"name": "Stay"}]}]})");
        const AssetType& type = *AssetType::Find("AnimatorController");
        BindContext context(*m_Content);
        type.m_Bind(*(m_Content->m_Assets["shrine"] = type.m_Create()), controller, context);
    }

    Ref<Respawn> Point(std::uint16_t id, Vec2 place) {
        return Spawn(fmt::format(R"(
            <object position="{} {}"><CircleCollider2D isTrigger="true"/><Respawn m_Animator="." m_RespawnId="{}"/>
              <Animator controller="shrine"/></object>)",
                                 place.x, place.y, id))
            ->GetComponent<Respawn>();
    }

    /// Whether the point greets the local player when it walks in.
    bool Greets(std::uint16_t id, Vec2 place) {
        const Ref<Respawn> point = Point(id, place);
        RunFrames();
        Utils::ClientLocalPlayer()->m_Agent->Warp(place);
        RunFrames(3);
        return point->m_Animator->GetBool("DISCOVERY");
    }
};

TEST_F(RespawnPoints, GreetAPlayerOnlyOnTheFirstVisitAsThisClientKnowsIt) {
    SpawnHero([](Player& player) { player.RespawnList().Add(5); });
    EXPECT_FALSE(Greets(5, {10, 0}));
    EXPECT_TRUE(Greets(6, {20, 0}));

    // Others set no triggers off here, but a point that hears of one asks the list that this client holds for it.
    const Ref<Player> stranger = SpawnOtherPlayer(9).m_Client;
    const Ref<Respawn> point = Point(5, {30, 0});
    point->OnTriggerEnter(*stranger->collider);
    EXPECT_TRUE(point->m_Animator->GetBool("DISCOVERY"));
}

}  // namespace
}  // namespace ebrin
