/*
 * Puts the load functions of the catalogues into one ordered list; nothing is loaded until a
 * caller runs the entries.
 */
#include "app/CatalogueLoaders.h"

#include "foundation/catalogues/ClientScriptableBoutiqueItem.h"
#include "foundation/catalogues/ClientScriptableIncantation.h"
#include "foundation/catalogues/ClientScriptableItem.h"
#include "foundation/catalogues/ClientScriptablePortrait.h"
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "foundation/catalogues/ScriptableSummonList.h"
#include "foundation/config/ScriptableConfig.h"
#include "foundation/look/BodyPartTemplate.h"
#include "foundation/look/ClientSpriteSkin.h"
#include "foundation/look/ClientSpriteWeapon.h"
#include "foundation/look/CompressedSwapColors.h"
#include "foundation/text/ClientScriptableString.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {

// Position matters. The six entries ahead of ScriptableConfig, from body parts to sprite skins,
// run before the configuration has been read, and the six behind it, from SpellVisual to
// ClientSpriteWeapon, run afterwards. A new loader that needs the configured content root
// therefore belongs below ScriptableConfig.
std::vector<CatalogueLoader> CatalogueLoaders() {
    return {
        BodyPartTemplate::LoadScriptable,
        ClientScriptableIncantation::LoadScriptable,
        ClientScriptableItem::LoadScriptable,
        ClientScriptablePortrait::LoadScriptable,
        CompressedSwapColors::LoadScriptable,
        ClientSpriteSkin::LoadScriptable,
        ScriptableConfig::LoadScriptable,
        SpellVisual::LoadScriptableSpell,
        ScriptableSkillsTree::LoadScriptable,
        ScriptableSummonList::LoadScriptable,
        ClientScriptableString::LoadScriptableString,
        ClientScriptableBoutiqueItem::LoadScriptableBoutiqueItems,
        ClientSpriteWeapon::LoadScriptable,
    };
}

}  // namespace ebrin
