/*
 * Keeps accounts and their characters in memory, and creates both. Named accounts are found by
 * name, guests by the hash stored as their secret, and an empty name tells the two apart. Accounts
 * sit in a list and characters behind shared pointers, so the references handed out stay valid as
 * more are added.
 */
#include "sandbox/lobby/Accounts.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "engine/platform/Crypto.h"

namespace ebrin::sandbox {
namespace {

constexpr std::int64_t kWelcomeCoins = 500;
constexpr std::ptrdiff_t kShortestName = 3;
constexpr std::ptrdiff_t kLongestName = 12;

}  // namespace

Accounts::Accounts(Sandbox& sandbox) {
    sandbox.AddCommand("account NAME PASSWORD [CHARACTER]...", "adds an account", [this](Arguments& arguments) {
        const std::string name = arguments.Word();
        // An empty name would make the account a guest.
        if (name.empty() || Find(name)) throw Refusal("that account name is taken");
        Account& account = Add(name, arguments.Word());
        while (!arguments.Empty()) AddCharacter(account, arguments.Word());
    });
    sandbox.AddCommand("start-map MAP", "sets the map on which new characters start",
                       [this](Arguments& arguments) { m_StartMapId = arguments.Number(); });
}

Account& Accounts::Add(std::string name, std::string secret) {
    // Counts up from 1. The ids stay unique because no account is ever removed.
    const auto id = static_cast<std::uint32_t>(m_Accounts.size() + 1);
    return m_Accounts.emplace_back(Account{id, std::move(name), std::move(secret), kWelcomeCoins});
}

Account* Accounts::Find(std::string_view name) {
    const auto found = std::ranges::find(m_Accounts, name, &Account::m_Name);
    // Guests all have an empty name, so searching for one would return whichever came first.
    return name.empty() || found == m_Accounts.end() ? nullptr : &*found;
}

Account& Accounts::Guest(const std::string& hash) {
    const auto found = std::ranges::find_if(
        m_Accounts, [&](const Account& account) { return account.m_Name.empty() && account.m_Secret == hash; });
    return found == m_Accounts.end() ? Add("", hash) : *found;
}

std::optional<std::string> Accounts::ObjectionTo(std::string_view characterName) const {
    const std::string_view name = Trim(characterName);
    // Counts letters, not bytes: "Zoé" takes 4 bytes but is 3 letters long, which is enough.
    // Invalid UTF-8 counts as 0 and is refused as too short.
    const std::ptrdiff_t length = utf8::is_valid(name) ? utf8::distance(name.begin(), name.end()) : 0;
    if (length < kShortestName || length > kLongestName) {
        return fmt::format("A name has {} to {} letters.", kShortestName, kLongestName);
    }
    for (const Account& account : m_Accounts) {
        for (const auto& character : account.m_Characters) {
            if (EqualsIgnoringCase(character->m_Name, name)) return "That name is already taken.";
        }
    }
    return std::nullopt;
}

Character& Accounts::AddCharacter(Account& account, std::string name, const PhysicalCharacteristic& look) {
    // Copies the start map as it is now, so a later start-map command leaves this character alone.
    const Character character{++m_LastCharacterId, std::move(name), look, m_StartMapId};
    return *account.m_Characters.emplace_back(std::make_shared<Character>(character));
}

std::string NewSecret() {
    // 16 bytes give 32 hex digits.
    constexpr std::size_t kSecretSize = 16;
    return Crypto::ToHex(Crypto::RandomBytes(kSecretSize));
}

REGISTER_TOPIC(Accounts);

}  // namespace ebrin::sandbox
