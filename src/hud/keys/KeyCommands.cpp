/*
 * Turns a frame's key presses into commands: windows opened by letter, skill slots, the chat key
 * and Escape. OnUpdate first rules out frames in which keys are not commands, then runs those
 * steps in that order, and an unsent chat draft can end the frame before Escape is read. Escape
 * undoes one thing at a time: the expanded chat, then the first open window in a fixed order. With
 * nothing to close, it toggles the main menu.
 */
#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/runtime/Role.h"
#include "foundation/runtime/TutorialFlags.h"
#include "foundation/text/Characters.h"
#include "hud/keys/IKeyboardChat.h"
#include "hud/keys/UIKeyBindController.h"
#include "hud/menu/MenuWindow.h"
#include "hud/registry/UIUtils.h"
#include "hud/skills/UISkillbar.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

// Null when there is no chat or its component does not implement IKeyboardChat, so callers test
// the result.
IKeyboardChat* KeyboardChat() {
    return dynamic_cast<IKeyboardChat*>(UIUtils::m_UIChat.Target());
}

/// By the letter that was typed, wherever the keyboard has it.
void ToggleTypedWindows() {
    const std::string typed = Characters::ToUpper(Input::TypedText());
    const auto toggle = [&typed](eControlName control, const AnyRef& window) {
        const std::string_view name = EnumName(Controls::KeyFor(control));
        // Only a key whose name is a single character can match, so a window bound to Tab does not
        // open here. The typed text is in upper case by now, so "i" finds the key I.
        if (name.size() == 1 && typed.find(name) != std::string::npos) MenuWindow(window).Toggle();
    };
    toggle(eControlName::bag_menu, UIUtils::m_BagPanel);
    toggle(eControlName::quests_menu, UIUtils::m_QuestsPanel);
    toggle(eControlName::map_menu, UIUtils::m_UIMap);
    toggle(eControlName::stuff_menu, UIUtils::m_StuffPanel);
    toggle(eControlName::spell_menu, UIUtils::m_SkillsPanel);
    toggle(eControlName::friends_menu, UIUtils::m_FriendPanel);
    toggle(eControlName::guild_menu, UIUtils::m_UIGuildPanel);
}

bool CloseStore() {
    if (!MenuWindow(UIUtils::m_StorePanel).IsShown()) return false;
    static_cast<Component*>(UIUtils::m_UIShop.Target())->Object().SendMessage("Hide");
    return true;
}

bool CloseTopWindow() {
    // The fold stops at the first Close that returns true, so one press closes at most one window
    // and the order of the arguments is their priority.
    const auto close = [](const auto&... windows) { return (MenuWindow(windows).Close() || ...); };
    return close(UIUtils::m_OptionPanel) || CloseStore() ||
           close(UIUtils::m_BugPanel, UIUtils::m_SalePanel, UIUtils::m_QuestsPanel, UIUtils::m_FriendPanel,
                 UIUtils::m_SkillsPanel, UIUtils::m_UIGuildPanel, UIUtils::m_StuffPanel, UIUtils::m_UIMap,
                 UIUtils::m_BagPanel);
}

void HandleEscape() {
    if (UIUtils::AnyInputActive()) return;
    if (IKeyboardChat* chat = KeyboardChat(); chat && chat->IsExpanded()) return chat->Collapse();
    if (!CloseTopWindow()) MenuWindow(UIUtils::m_MainMenu).Toggle();
}

}  // namespace

void UIKeyBindController::OnUpdate() {
    if (Utils::IsServer() || !Input::AnyKeyDown() || Input::GetMouseButton(MouseButton::Left)) return;
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player || m_CharacterPanel->IsActive()) return;
    if (const IKeyboardChat* chat = KeyboardChat(); chat && chat->IsTyping()) return;

    if (!m_OptionPanel->IsActive() && !MenuWindow(UIUtils::m_BugPanel).IsShown() && !AnyInputFiledFocus()) {
        ToggleTypedWindows();
        if (m_SkillBar) m_SkillBar->PressKeyedSlots();
        if (!HandleChatKey()) return;
    }
    // This also runs while the options or the bug panel are open, which lets Escape close them.
    // With a target selected, Escape leaves the windows alone.
    if (Input::GetKeyDown(KeyCode::Escape) && !TutorialFlags::m_Current.m_DesktopInProgress && !player->target) {
        HandleEscape();
    }
}

bool UIKeyBindController::HandleChatKey() {
    IKeyboardChat* chat = KeyboardChat();
    if (!chat || !Input::GetKeyDown(Controls::KeyFor(eControlName::chat))) return true;
    if (chat->IsSmall()) {
        ChatOpen();
    } else if (chat->HasDraft()) {
        // Reached when a draft's input has lost the focus, since OnUpdate returns earlier during
        // typing. The draft stays open.
        return false;
    } else {
        chat->Collapse();
    }
    return true;
}

void UIKeyBindController::ChatOpen() {
    if (IKeyboardChat* chat = KeyboardChat()) chat->OpenForTyping();
}

bool UIKeyBindController::AnyInputFiledFocus() const {
    return UIUtils::AnyInputActive() ||
           std::ranges::any_of(m_InputFiled, [](const Ref<InputField>& field) { return field->IsFocused(); });
}

}  // namespace ebrin
