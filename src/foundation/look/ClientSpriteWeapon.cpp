/*
 * Keeps the catalogue of weapon looks by id: LoadScriptable fills the shared static map, and
 * GetClientSpriteWeapon reads it.
 */
#include "foundation/look/ClientSpriteWeapon.h"

#include "engine/core/ProcessState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

REGISTER_ASSET(ClientSpriteWeapon);

std::map<std::uint16_t, AssetRef<ClientSpriteWeapon>> ClientSpriteWeapon::m_ClientSpriteWeapons;
ON_PROCESS_RESET(ClientSpriteWeapon::m_ClientSpriteWeapons.clear());

Routine ClientSpriteWeapon::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    // Assignment through operator[] lets a loaded weapon displace one already stored, whereas
    // AddSpriteWeapon uses emplace and does not. With equal ids, the order of the two therefore
    // does not matter: the loaded one stays.
    const auto store = [](const AssetRef<ClientSpriteWeapon>& weapon) { m_ClientSpriteWeapons[weapon->m_Id] = weapon; };
    return LoaderScriptable::LoadCatalogue<ClientSpriteWeapon>(host, "spriteweapon", store, std::move(progress),
                                                               std::move(error));
}

AssetRef<ClientSpriteWeapon> ClientSpriteWeapon::GetClientSpriteWeapon(std::uint16_t id) {
    return HasClientSpriteWeapon(id) ? m_ClientSpriteWeapons.at(id) : nullptr;
}

}  // namespace ebrin
