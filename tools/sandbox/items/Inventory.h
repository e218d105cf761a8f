#pragma once

#include "sandbox/Sandbox.h"

namespace ebrin {
class Player;
struct Item;
}  // namespace ebrin

namespace ebrin::sandbox {

class SpellEffects;

/// What a player carries and wears.
class Inventory : public Topic {
public:
    explicit Inventory(Sandbox& sandbox);

    /// Onto a stack of its kind, or into the first free slot. False when the bag is full.
    static bool Give(Player& player, Item item);
    /// So many of the item at that index of the inventory.
    static void Take(Player& player, int index, int amount);
    /// An open bag shows a change only after this. Give and Take call it.
    static void Announce(Player& player);

private:
    void AddCommands(Sandbox& sandbox);
    void Use(Player& player, int index);

    SpellEffects& m_Effects;
};

}  // namespace ebrin::sandbox
