/*
 * Keeps the catalogue of whole-player skins by id and picks a skin's sprites for a facing.
 * LoadScriptable stores into the shared static map, and lookups read from it; TopBody and
 * BottomBody then work on the skin found.
 */
#include "foundation/look/ClientSpriteSkin.h"

#include <array>

#include "engine/core/ProcessState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

REGISTER_ASSET(ClientSpriteSkin);

std::map<std::uint16_t, AssetRef<ClientSpriteSkin>> ClientSpriteSkin::m_ClientSpriteSkins;
ON_PROCESS_RESET(ClientSpriteSkin::m_ClientSpriteSkins.clear());

Routine ClientSpriteSkin::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    const auto store = [](const AssetRef<ClientSpriteSkin>& skin) { m_ClientSpriteSkins[skin->m_Id] = skin; };
    return LoaderScriptable::LoadCatalogue<ClientSpriteSkin>(host, "spriteskin", store, std::move(progress),
                                                             std::move(error));
}

AssetRef<ClientSpriteSkin> ClientSpriteSkin::GetClientSpriteSkins(std::uint16_t id) {
    return HasClientSpriteSkin(id) ? m_ClientSpriteSkins.at(id) : nullptr;
}

const ClientSpriteSkin::Sprites& ClientSpriteSkin::TopBody(Direction facing) const {
    // The order has to match the numbers of Direction: 0 is down, 1 left, 2 right, 3 up. at()
    // throws std::out_of_range for any other number. The array holds pointers, so no sprite list
    // is copied, and only the chosen list is resolved by Get().
    return std::array{&m_SpritesTopBodyDown, &m_SpritesTopBodyLeft, &m_SpritesTopBodyRight, &m_SpritesTopBodyUp}
        .at(ToUnderlying(facing))
        ->Get();
}

const ClientSpriteSkin::Sprites& ClientSpriteSkin::BottomBody(Direction facing) const {
    // Same order as in TopBody; change both together, or the halves would face different ways.
    return std::array{&m_SpritesBottomBodyDown, &m_SpritesBottomBodyLeft, &m_SpritesBottomBodyRight,
                      &m_SpritesBottomBodyUp}
        .at(ToUnderlying(facing))
        ->Get();
}

}  // namespace ebrin
