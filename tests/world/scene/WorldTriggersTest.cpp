#include <fmt/core.h>

#include "engine/scene/format/AssetType.h"
#include "tests/support/CreatureTest.h"
#include "world/effects/RainOfArrawsVisual.h"
#include "world/scene/Respawn.h"

namespace ebrin {
namespace {

/// A respawn point with an animator that keeps its "DISCOVERY" trigger once set.
template <class Base>
class WithRespawnPoints : public Base {
protected:
    WithRespawnPoints() {
        const DataNode controller =
            DataNode::FromJson(R"({"triggers": "DISCOVERY", "layers": [{"states": [{"name": "Stay"}]}]})");
        const AssetType& type = *AssetType::Find("AnimatorController");
        BindContext context(*this->m_Content);
        type.m_Bind(*(this->m_Content->m_Assets["shrine"] = type.m_Create()), controller, context);
    }

    Ref<Respawn> Point(std::uint16_t id, Vec2 place) {
        return this
            ->Spawn(fmt::format(R"(
            <object position="{} {}"><CircleCollider2D isTrigger="true"/><Respawn m_Animator="." m_RespawnId="{}"/>
              <Animator controller="shrine"/></object>)",
                                place.x, place.y, id))
            ->template GetComponent<Respawn>();
    }
};

class RespawnPoints : public WithRespawnPoints<CreatureTest> {
protected:
    /// Whether the point greets the local player when it walks in.
    bool Greets(std::uint16_t id, Vec2 place) {
        const Ref<Respawn> point = Point(id, place);
        RunFrames();
        Utils::ClientLocalPlayer()->m_Agent->Warp(place);
        RunFrames(3);
        return point->m_Animator->GetBool("DISCOVERY");
    }
};

using ServedWorldTriggers = WithRespawnPoints<ServerRoleTest>;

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

TEST_F(ServedWorldTriggers, ShowNothingOnAServer) {
    m_Content->m_Files["arrow.xml"] = "<object/>";
    const auto rain = Spawn("<object><RainOfArrawsVisual m_ArrawAnimation=\"arrow\"/></object>");
    const Ref<Respawn> point = Point(6, {});
    point->OnTriggerEnter(*ServePlayer()->collider);
    RunFor(1);
    EXPECT_EQ(rain->ChildCount(), 0);
    EXPECT_FALSE(point->m_Animator->GetBool("DISCOVERY"));
}

}  // namespace
}  // namespace ebrin
