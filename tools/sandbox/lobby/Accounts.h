#pragma once

#include <list>

#include "foundation/records/Look.h"
#include "sandbox/Sandbox.h"

namespace ebrin::sandbox {

struct Character {
    std::uint32_t m_Id = 0;
    std::string m_Name;
    PhysicalCharacteristic m_Look;
    /// Where it enters the world.
    std::int32_t m_MapId = 1;
};

struct Account {
    std::uint32_t m_Id = 0;
    /// Empty for a guest.
    std::string m_Name;
    /// A password, a guest hash or the token of an external sign-in.
    std::string m_Secret;
    std::int64_t m_TovraCoins = 0;
    std::vector<std::shared_ptr<Character>> m_Characters;
};

/// Everyone the sandbox has met since it started. Accounts never move or go.
class Accounts : public Topic {
public:
    explicit Accounts(Sandbox& sandbox);

    Account& Add(std::string name, std::string secret);
    Account* Find(std::string_view name);

    /// Any hash opens a guest account, since the client remembers its own for longer than the sandbox lives.
    Account& Guest(const std::string& hash);

    /// Why a character cannot be given that name, or nothing when it can.
    std::optional<std::string> ObjectionTo(std::string_view characterName) const;

    Character& AddCharacter(Account& account, std::string name, const PhysicalCharacteristic& look = {});

    /// The map on which new characters start.
    std::int32_t m_StartMapId = 1;

private:
    std::list<Account> m_Accounts;
    std::uint32_t m_LastCharacterId = 0;
};

/// 128 unpredictable bits, as text.
std::string NewSecret();

}  // namespace ebrin::sandbox
