#pragma once

#include "engine/scene/Component.h"
#include "net/lobby/packets/LobbyToClient.h"

namespace ebrin {

class Button;
class GridLayout;
class Text;

class UICharacSelectionSlot : public Component {
public:
    COMPONENT(UICharacSelectionSlot, Component, m_NameText, m_SelectButton)

    Ref<Text> m_NameText;
    Ref<Button> m_SelectButton;
};

/// A plain row of names to choose from, older than UICharacterCreation. The first cell is not a character's.
class UICharacterSelection : public Component {
public:
    COMPONENT(UICharacterSelection, Component, panel, slotPrefab, content)
    HANDLERS(Show, Hide)

    void Show() { panel->SetActive(true); }
    void Hide() { panel->SetActive(false); }

    void OnUpdate() override;

    CharactersAvailableMsg characters;
    int m_CurrentSelection = 0;

private:
    Ref<SceneObject> panel;
    Ref<UICharacSelectionSlot> slotPrefab;
    Ref<GridLayout> content;
};

}  // namespace ebrin
