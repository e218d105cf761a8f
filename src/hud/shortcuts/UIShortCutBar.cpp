/*
 * Keeps the shortcut bar's slots in step with a list of window kinds. OnStart fills m_ShortCuts
 * with the default kinds and wires the slots; whoever changes the list later calls
 * OnShortCutsChanged, which only raises m_NeedUpdate. The next fixed update then copies the kinds
 * into the slots and redraws them. A click goes to Toggle, which finds the window in the registry.
 */
#include "hud/shortcuts/UIShortCutBar.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "hud/menu/MenuWindow.h"
#include "hud/registry/UIUtils.h"
#include "hud/slots/UIDragAndDropable.h"

namespace ebrin {
namespace {

using Kind = ShortCutBarTypeReference;

// Entry i starts in slot i, so m_ShortCutBar needs at least as many slots as there are entries
// here.
constexpr Kind kDefaultShortCuts[] = {Kind::Bag, Kind::Stuff, Kind::Skills, Kind::Quests,
                                      Kind::Map, Kind::Guild, Kind::Bug};

/// Times the slot's size.
constexpr float kGhostScale = 2;

}  // namespace

REGISTER_COMPONENT(UIShortCutBar);
REGISTER_COMPONENT(UIShortCutBarSlot);

void UIShortCutBarSlot::OnDragged(Image& ghost) {
    ghost.SetSprite(m_Image->GetSprite());
    // A slot of 40 by 40 gives a ghost of 80 by 80.
    UiRect::Of(ghost.Object()).SetSize(UiRect::Of(Object()).Size() * kGhostScale);
}

void UIShortCutBar::Toggle(ShortCutBarTypeReference kind) {
    // Built on each call, so it holds the registry's handles as they are now. A kind that is not
    // in the table, such as Max, does nothing.
    const std::pair<Kind, AnyRef> windows[] = {{Kind::Bag, UIUtils::m_BagPanel},
                                               {Kind::Map, UIUtils::m_UIMap},
                                               {Kind::Stuff, UIUtils::m_StuffPanel},
                                               {Kind::Guild, UIUtils::m_UIGuildPanel},
                                               {Kind::Skills, UIUtils::m_SkillsPanel},
                                               {Kind::Group, UIUtils::m_GroupPanel},
                                               {Kind::Quests, UIUtils::m_QuestsPanel},
                                               {Kind::Sale, UIUtils::m_SalePanel},
                                               {Kind::Bug, UIUtils::m_BugPanel},
                                               {Kind::Shop, UIUtils::m_StorePanel},
                                               {Kind::Achievements, UIUtils::m_AchievementsPanel}};
    for (const auto& [itsKind, window] : windows) {
        if (itsKind == kind) MenuWindow(window).Toggle();
    }
}

void UIShortCutBar::OnStart() {
    for (std::size_t index = 0; index < std::size(kDefaultShortCuts); ++index) {
        const auto i = static_cast<std::uint16_t>(index);
        m_ShortCuts.push_back({kDefaultShortCuts[i], i, "shortcuts"});
        UIShortCutBarSlot& slot = *m_ShortCutBar.at(i);
        slot.m_DragAndDropable->SetIndex(i);
        // The kind is read at the click, not captured, so a slot needs no new listener when the
        // player rearranges the bar.
        slot.m_Button->m_OnClick.SetListener(&slot, [&slot] { Toggle(slot.m_ShortcutType); });
    }
    m_NeedUpdate = true;
    // Published after the list is filled, so users of the interface find the default entries in
    // it.
    WorldNotices::m_ShortCutBar.Set(this);
    UIDragAndDropable::m_OnShortCutDrag.Connect(this, &UIShortCutBar::MarkFreeSlots);
}

void UIShortCutBar::OnFixedUpdate() {
    // The flag is cleared before the work, and steps without a change cost only this test.
    if (!std::exchange(m_NeedUpdate, false)) return;
    for (std::size_t i = 0; i < m_ShortCuts.size(); ++i) {
        m_ShortCutBar[i]->m_ShortcutType = m_ShortCuts[i].m_ShortCutType;
        UpdateIcons(*m_ShortCutBar[i]);
    }
    // Comes after the loop because IsEmpty reads the kinds that were just copied.
    UpdateNumberSolts();
}

void UIShortCutBar::UpdateIcons(UIShortCutBarSlot& slot) {
    const std::size_t kind = ToUnderlying(slot.m_ShortcutType);
    // A kind past the end of m_MenuIcons is drawn clear and cannot be dragged. With 5 icons, kind
    // 4 has one and kind 5 has none. m_MenuSelectedIcons must be as long, or at() throws.
    const bool hasIcon = kind < m_MenuIcons.size();
    slot.m_Image->SetColor(hasIcon ? Color::White() : Color::Clear());
    slot.m_Image->SetSprite(hasIcon ? m_MenuIcons[kind] : nullptr);
    slot.m_Button->m_HighlightedSprite = hasIcon ? m_MenuSelectedIcons.at(kind) : nullptr;
    slot.m_DragAndDropable->dragable = hasIcon;
}

void UIShortCutBar::UpdateNumberSolts() {
    const auto firstUsed = std::ranges::find_if(m_ShortCutBar, [](const auto& slot) { return !slot->IsEmpty(); });
    const auto leadingEmpty = firstUsed - m_ShortCutBar.begin();
    // With slots 0 and 1 empty and slot 2 used, leadingEmpty is 2 and slots from 1 on are shown.
    // With slot 0 used, all are shown; with every slot empty, only the last is. Empty slots after
    // the first used one stay visible.
    for (int i = 0; i < std::ssize(m_ShortCutBar); ++i) m_ShortCutBar[i]->Object().SetActive(i >= leadingEmpty - 1);
}

void UIShortCutBar::MarkFreeSlots(bool marked) {
    for (const Ref<UIShortCutBarSlot>& slot : m_ShortCutBar) {
        if (!slot->IsEmpty()) continue;
        slot->m_Image->SetSprite(marked ? m_HighlightedSlot : nullptr);
        // Unmarked slots return to the clear look that UpdateIcons gives a slot without an icon.
        slot->m_Image->SetColor(marked ? Color::White() : Color::Clear());
    }
}

}  // namespace ebrin
