#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "foundation/records/Aura.h"
#include "pack/Import.h"
#include "pack/importers/Json.h"

// A .spells file is a JSON array of SpellVisual assets, each with these in place of its longer fields:
//
//   name              of the asset, and of its icon unless there is an "icon"
//   title, tooltip    by language
//   ranks             one amount for each rank, which stands for {AMOUNT} in that rank's tooltip and effects
//   effects           once for all ranks: SpellEffectVisual fields, a "hit" template, and one of "damage", "heal",
//                     "mana" or "aura" (with its "duration", "amount", "every" and "visual")

namespace ebrin::pack {
namespace {

constexpr int kEffectIdsPerSpell = 100;

Json TakeField(Json& record, const char* key, const Json& fallback = {}) {
    Json value = record.value(key, fallback);
    record.erase(key);
    return value;
}

Json WithAmount(const Json& value, const Json& amount) {
    return Json::parse(ReplaceAll(value.dump(), "{AMOUNT}", amount.dump()));
}

Json AuraParameters(const std::string& typeName, Json& effect) {
    const auto type = EnumFromName<eAuraType>(typeName);
    if (!type) throw std::runtime_error("there is no aura type " + typeName);
    Json parameters{{"m_AuraType", ToUnderlying(*type)}, {"m_Duration", TakeField(effect, "duration", 0)}};
    const Json amount = TakeField(effect, "amount", 0);
    if (const Json every = TakeField(effect, "every"); every.is_null()) {
        parameters["m_AuraInfo"]["AuraModifier"]["BaseAmount"] = amount;
    } else {
        parameters["m_AuraInfo"]["AuraOverTime"] = {{"m_TickInterval", every}, {"m_Amount", amount}};
    }
    return parameters;
}

Json ExpandEffect(Json effect, const std::string& icon) {
    constexpr const char* kPlainKinds[][4] = {{"damage", "DirectDamage", "EffectDirectDamage", "m_PhysicalDamage"},
                                              {"heal", "DirectHeal", "EffectDirectHeal", "m_Heal"},
                                              {"mana", "RegenMana", "RegenMana", "m_BaseAmount"}};
    for (const auto& [key, type, view, field] : kPlainKinds) {
        if (!effect.contains(key)) continue;
        const Json amount = TakeField(effect, key);
        effect["m_EffectType"] = type;
        effect["m_EffectInfo"][view][field] = amount;
    }
    if (const Json aura = TakeField(effect, "aura"); !aura.is_null()) {
        const Json parameters = AuraParameters(aura, effect);
        effect["m_EffectInfo"]["EffectAddAura"] = parameters;
        effect["m_AuraUIVisual"].emplace_back()["m_Sprite"] = icon;
    }
    if (const Json hit = TakeField(effect, "hit"); !hit.is_null()) {
        effect["m_AnimationTargetVisualEffect"] = "effects/spells/hits/" + hit.get<std::string>();
    }
    if (const Json visual = TakeField(effect, "visual"); !visual.is_null()) {
        effect["m_VisualGameObjects"].push_back("effects/spells/auras/" + visual.get<std::string>());
    }
    return effect;
}

void AddSpell(Import& import, Json spell) {
    const std::string name = TakeField(spell, "name");
    const std::string icon = "icons/spells/" + TakeField(spell, "icon", name).get<std::string>();
    const Json title = TakeField(spell, "title");
    const Json tooltip = TakeField(spell, "tooltip");
    const Json effects = TakeField(spell, "effects");
    const int id = spell.at("m_Id");

    spell["type"] = "SpellVisual";
    spell["m_NameSpell"] = name;
    spell["m_Icon"] = icon;
    spell["m_IconUnlearned"] = icon + "-unlearned";
    spell["m_SkillName"].emplace_back()["m_GossipTexts"] = TextsByLanguage(title);

    int rank = 0;
    int effectId = id * kEffectIdsPerSpell;
    for (const Json& amount : TakeField(spell, "ranks")) {
        spell["m_ToolTip"].push_back({{"m_Rank", ++rank}, {"m_ToolTip", TextsByLanguage(WithAmount(tooltip, amount))}});
        for (const Json& source : effects) {
            Json& effect = spell["m_Effects"].emplace_back(ExpandEffect(WithAmount(source, amount), icon));
            effect.emplace("m_Id", effectId++);
            effect["m_SpellId"] = id;
            effect["m_Rank"] = rank;
        }
    }
    import.AddData(import.AssetPath() + "/" + name, spell.dump());
}

REGISTER_IMPORTER(".spells", [](Import& import) {
    for (const Json& spell : ParseJson(import.Text(), import.File())) AddSpell(import, spell);
});

}  // namespace
}  // namespace ebrin::pack
