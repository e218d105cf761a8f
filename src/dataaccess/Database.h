#pragma once

namespace ebrin {

class Player;

/// Where a server starts its storage and loads and saves its characters. Its schema and statements are the server's
/// own, so these do nothing here.
namespace Database {

void Initialize_Example();
void CharacterLoad_Example(Player& player);
void CharacterSave_Example(const Player& player);

}  // namespace Database

}  // namespace ebrin
