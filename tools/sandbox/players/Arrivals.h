#pragma once

#include <set>

#include "foundation/records/Notices.h"
#include "sandbox/Sandbox.h"

namespace ebrin {
class Player;
}

namespace ebrin::sandbox {

/// What a player is told once its client has started it on a map.
class Arrivals : public Topic {
public:
    explicit Arrivals(Sandbox& sandbox);

    struct Area {
        /// A map without a name is not announced.
        std::string m_Name;
        std::uint8_t m_Difficulty = 0;
        std::vector<IconPosition> m_Icons;
    };

    /// By map id.
    std::map<std::int32_t, Area> m_Areas{
        {1, {"Ebrin Village"}}, {2, {"Whisperwood", 1}}, {3, {"The Vault", 2}}, {104, {"Hall of Seekers"}}};

private:
    void Welcome(Player& player);

    /// Pairs of a character's id and a map's.
    std::set<std::pair<std::uint32_t, std::int32_t>> m_Discoveries;
};

}  // namespace ebrin::sandbox
