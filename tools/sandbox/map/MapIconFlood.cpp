/*
 * Adds a command that sends the current player a grid of map icons centred near its position.
 * Around computes the places and cycles through the icon kinds; the player object then sends the
 * list to its client. Nothing is stored, and without a player in the world the command is refused.
 */
#include "foundation/records/Notices.h"
#include "sandbox/map/MapServer.h"
#include "world/player/Player.h"

namespace ebrin::sandbox {
namespace {

/// Fills the open map with markers of every kind it can tell apart, to see that a crowded map stays smooth.
class MapIconFlood : public Topic {
public:
    explicit MapIconFlood(Sandbox& sandbox) {
        sandbox.AddCommand("map icons COUNT", "marks so many places around the player on the open map",
                           [&maps = sandbox.Get<MapServer>()](Arguments& arguments) {
                               Player& player = maps.Current().As<Player>();
                               player.TargetSendMapIcons(Around(player.Position(), arguments.Number()));
                           });
    }

private:
    static std::vector<IconPosition> Around(Vec2 centre, int count) {
        using enum OverHeadIconPreset;
        constexpr OverHeadIconPreset kKinds[] = {
            QuestGiver, QuestFinisher, MainQuestGiver, MainQuestFinisher, LFGSubscriptionPVE, LFGSubscriptionPVP,
            Shop,       Repair,        Respawn};
        constexpr int kColumns = 20;
        constexpr float kSpacing = 4;
        std::vector<IconPosition> icons;
        for (int i = 0; i < count; ++i) {
            // Columns run from -10 to 9 and rows start at -5. Icon 25 lands in column -5, row -4,
            // so its offset is (-20, -16) and its kind is Repair. Rows are balanced at 200 icons;
            // more of them extend the grid to one side. A count of zero or less gives an empty
            // list.
            const int column = i % kColumns - kColumns / 2;
            const int row = i / kColumns - kColumns / 4;
            const Vec2 offset(column * kSpacing, row * kSpacing);
            icons.push_back({.m_TypeIcon = kKinds[i % std::size(kKinds)], .m_Position = centre + offset});
        }
        return icons;
    }
};

REGISTER_TOPIC(MapIconFlood);

}  // namespace
}  // namespace ebrin::sandbox
