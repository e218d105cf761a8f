/*
 * Loads, changes, shows and saves the key bindings held in the shared Controls::m_KeysControls. On
 * start it wires each options button to ChangeKey, then takes the stored keys or falls back to the
 * defaults. ChangeKey marks one button as waiting, and CaptureKey gives the next accepted key to
 * that button's control. Bind keeps the table and the options label in step; Commit must follow a
 * change so that both bars and the cache file catch up.
 */
#include "hud/keys/UIKeyBindController.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/cache/CacheFile.h"
#include "foundation/runtime/Role.h"
#include "foundation/text/ClientScriptableString.h"
#include "hud/popups/UIPopup.h"
#include "hud/registry/UIUtils.h"
#include "hud/skills/UISkillbar.h"
#include "hud/skills/UISkillbarSlot.h"
#include "hud/slots/UIBagSlot.h"

namespace ebrin {
namespace {

// Besides being the defaults, these are the controls that must have a key after loading. If one is
// still unbound, LoadKeys fails and OnStart restores the whole table.
constexpr KeyCodeEntry kDefaultKeysControls[] = {
    {KeyCode::W, eControlName::move_up},       {KeyCode::S, eControlName::move_down},
    {KeyCode::A, eControlName::move_left},     {KeyCode::D, eControlName::move_right},
    {KeyCode::Keypad0, eControlName::skill_1}, {KeyCode::Keypad1, eControlName::skill_2},
    {KeyCode::Keypad2, eControlName::skill_3}, {KeyCode::Keypad3, eControlName::skill_4},
    {KeyCode::Keypad4, eControlName::skill_5}, {KeyCode::Keypad5, eControlName::item_1},
    {KeyCode::Keypad6, eControlName::item_2},  {KeyCode::Keypad7, eControlName::item_3},
    {KeyCode::Keypad8, eControlName::item_4},  {KeyCode::Keypad9, eControlName::item_5},
    {KeyCode::I, eControlName::bag_menu},      {KeyCode::L, eControlName::quests_menu},
    {KeyCode::M, eControlName::map_menu},      {KeyCode::H, eControlName::stuff_menu},
    {KeyCode::K, eControlName::spell_menu},    {KeyCode::Return, eControlName::chat},
    {KeyCode::Escape, eControlName::menu},     {KeyCode::Y, eControlName::friends_menu},
    {KeyCode::G, eControlName::guild_menu},    {KeyCode::Tab, eControlName::target}};

constexpr int kKeysToABar = 5;

// A control refused here needs no options button: its label is skipped, and IsKnown accepts it
// without one.
bool CanBeConfigured(eControlName control) {
    return control != eControlName::menu && control != eControlName::craft_menu && control != eControlName::guild_menu;
}

/// As it is written on the keyboard.
std::string KeyLabel(KeyCode key) {
    // Counting from the zero key relies on the digits having consecutive codes: Keypad7 gives "7
    // Num" and Alpha7 gives "7".
    const auto past = [key](KeyCode zero) { return ToUnderlying(key) - ToUnderlying(zero); };
    if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9) return fmt::format("{} Num", past(KeyCode::Keypad0));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return std::to_string(past(KeyCode::Alpha0));
    return std::string(EnumName(key));
}

// Slot i takes the control i places after the first, so skill_1 to skill_5 and item_1 to item_5
// must stay consecutive in eControlName. Slots past the fifth are left alone, and a null slot
// still uses up its number.
template <class Slot>
void AssignKeys(const std::vector<Ref<Slot>>& slots, eControlName first) {
    for (int i = 0; i < std::min<int>(kKeysToABar, std::ssize(slots)); ++i) {
        if (!slots[i]) continue;
        const KeyCode key = Controls::KeyFor(static_cast<eControlName>(ToUnderlying(first) + i));
        slots[i]->m_KeyCode = key;
        // The caption names the key that the slot answers to, whatever it has been bound to.
        const Ref<Text> caption =
            slots[i]->m_KeyBindText ? slots[i]->m_KeyBindText->template GetComponentInChildren<Text>(Inactive::Include)
                                    : nullptr;
        if (caption) caption->SetText(KeyLabel(key));
    }
}

}  // namespace

REGISTER_COMPONENT(UIKeyBindController);

void UIKeyBindController::OnStart() {
    if (Utils::IsServer()) return;
    for (const KeyBindButton& entry : m_KeyBindButtons) {
        const Ref<Button> button = entry.m_TextButton->Object().GetComponentInParents<Button>();
        button->m_OnClick.SetListener(this, [this, button] { ChangeKey(button->Object()); });
    }
    Input::EventReceived().Connect(this, &UIKeyBindController::CaptureKey);

    // ResetKey commits, which already fills both bars, so the two calls below are needed only
    // after a successful load.
    if (!LoadKeys()) return ResetKey();
    AssignSkillBarKeys();
    AssignItemBarKeys();
}

bool UIKeyBindController::LoadKeys() {
    std::vector<KeyCodeEntry> stored;
    UIUtils::LoadCacheFile(stored, kCacheFile);
    for (const auto& [key, control] : stored) {
        // Leaving midway keeps the entries bound so far, but OnStart then calls ResetKey, which
        // clears the table.
        if (!IsKnown(control) || EnumName(key).empty()) return false;
        const KeyCode bound = Controls::KeyFor(control);
        // A control that already has a key keeps it, so the first of two entries wins: W and then
        // T for move_up leaves W. Binding it again still refreshes the label.
        Bind(control, bound == KeyCode::None ? key : bound);
    }
    return !stored.empty() && std::ranges::none_of(kDefaultKeysControls, [](const KeyCodeEntry& entry) {
        return Controls::KeyFor(entry.m_NameControl) == KeyCode::None;
    });
}

bool UIKeyBindController::IsKnown(eControlName control) const {
    return !CanBeConfigured(control) || std::ranges::count(m_KeyBindButtons, control, &KeyBindButton::m_Name) > 0;
}

void UIKeyBindController::ResetKey() {
    StopWaiting();
    // Without this, a control that has no default would keep its old key after a reset.
    Controls::m_KeysControls.clear();
    for (const auto& [key, control] : kDefaultKeysControls) Bind(control, key);
    Commit();
}

void UIKeyBindController::Bind(eControlName control, KeyCode key) {
    Controls::Bind(control, key);
    SetTextOnOptionButton(control, KeyLabel(key));
}

void UIKeyBindController::Commit() {
    AssignSkillBarKeys();
    AssignItemBarKeys();
    UIUtils::SaveCacheFile(Controls::m_KeysControls, kCacheFile);
}

void UIKeyBindController::SetTextOnOptionButton(eControlName control, std::string text) {
    if (!CanBeConfigured(control)) return;
    const auto button = std::ranges::find(m_KeyBindButtons, control, &KeyBindButton::m_Name);
    if (button == m_KeyBindButtons.end()) {
        throw std::runtime_error(fmt::format(
            "Please add {} in KeyBindManager in InterfacePC/Mobile. Is missing right now.", EnumName(control)));
    }
    button->m_TextButton->SetText(std::move(text));
}

void UIKeyBindController::AssignSkillBarKeys() {
    AssignKeys(m_SkillBar->m_SkillBar, eControlName::skill_1);
}

void UIKeyBindController::AssignItemBarKeys() {
    // The order in which the slots are found decides which item key each one gets. Inactive slots
    // are included, so a hidden bar is kept up to date too.
    if (m_ItemBar) AssignKeys(m_ItemBar->GetComponentsInChildren<UIBagSlot>(Inactive::Include), eControlName::item_1);
}

void UIKeyBindController::ChangeKey(const Ref<SceneObject>& button) {
    // One button waits at a time; the previous one turns white again before this one turns black.
    StopWaiting();
    m_CurrentKey = button;
    button->GetComponentInChildren<Text>()->SetColor(Color::Black());
}

void UIKeyBindController::StopWaiting() {
    if (m_CurrentKey) m_CurrentKey->GetComponentInChildren<Text>()->SetColor(Color::White());
    m_CurrentKey = nullptr;
}

void UIKeyBindController::CaptureKey(const InputEvent& event) {
    // Once the options are closed, the next step that the player takes must not become a binding.
    if (!m_OptionPanel->IsActive()) StopWaiting();
    const KeyCode key = event.m_Key;
    if (!m_CurrentKey || event.m_Type != InputEvent::Type::KeyDown) return;
    // A left click does not end the wait, so the player can still click another button to choose a
    // different control.
    if (key == KeyCode::None || key == KeyCode::Mouse0) return;

    // The search includes the control being changed, so pressing W for move_up while it is already
    // on W is refused as well. Mouse buttons skip the check and may serve several controls.
    if (!IsMouseButton(key) && std::ranges::count(Controls::m_KeysControls, key, &KeyCodeEntry::m_Key) > 0) {
        UIUtils::m_UIPopup->ShowPanelWithButton(fmt::format("{} : {} {}", Localised(eClientStrings::Key), KeyLabel(key),
                                                            Localised(eClientStrings::AlreadyAssigned)),
                                                InterfaceSfxType::Error);
    } else {
        // The control is read from the object's name, so renaming a button in the layout breaks
        // its rebinding.
        Bind(EnumFromName<eControlName>(m_CurrentKey->Name()).value(), key);
        Commit();
    }
    // A refused key ends the wait too, and the player has to click the button again.
    StopWaiting();
}

}  // namespace ebrin
