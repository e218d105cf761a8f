#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ebrin {

class BindContext;
struct DataNode;

/// How the engine reaches the game's translations.
namespace Phrases {

/// Gives the text of a key in the player's language. While there is none, every key reads as "".
void SetLookup(std::function<std::string(std::string_view key)> lookup);

/// Makes every Phrase look its key up again. For when the language has changed.
void Refresh();

}  // namespace Phrases

/// A text as it stands, or the key of one that follows the language. A scene writes a key as "@Key", and a text that
/// begins with that sign as "@@". A text that comes from code is never taken for a key.
class Phrase {
public:
    Phrase() = default;
    explicit Phrase(std::string text) : m_Text(std::move(text)) {}
    static Phrase FromKey(std::string key);

    const std::string& Get() const;

    void Bind(const DataNode& node, BindContext& context);

private:
    std::string m_Key;
    mutable std::string m_Text;
    mutable std::uint32_t m_Revision = 0;
};

}  // namespace ebrin
