// What the appearance of characters takes from the map link.

#include "appearance/compositor/SpritesManager.h"
#include "foundation/look/ClientSpriteSkin.h"
#include "foundation/look/ClientSpriteWeapon.h"
#include "foundation/look/CompressedSwapColors.h"
#include "net/map/NetworkManagerMMO.h"

namespace ebrin {
namespace {

// Filled during static initialisation, so nothing has to call into this code to set the hooks up,
// and held until the program ends. Connecting launches the compositor, and each frame of the link
// then lets it deliver finished work through Update.
const Subscription kConnectionHooks[]{
    NetworkManagerMMO::m_OnConnected.Subscribe([] { SpritesManager::Instance().Launch(); }),
    NetworkManagerMMO::m_OnFrame.Subscribe([] { SpritesManager::Instance().Update(); }),
    NetworkManagerMMO::TopUp<ClientSpriteSkin>(&ClientSpriteSkin::AddSpriteSkins),
    NetworkManagerMMO::TopUp<ClientSpriteWeapon>(&ClientSpriteWeapon::AddSpriteWeapon),
    NetworkManagerMMO::TopUp<CompressedSwapColors>(&CompressedSwapColors::AddClientCompressedSwapColor),
};

}  // namespace
}  // namespace ebrin
