/*
 * The three functions have empty bodies, so calling them changes nothing.
 */
#include "dataaccess/Database.h"

namespace ebrin {

void Database::Initialize_Example() {}

void Database::CharacterLoad_Example(Player&) {}

void Database::CharacterSave_Example(const Player&) {}

}  // namespace ebrin
