#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/text/GossipText.h"

namespace ebrin {

class Button;
class Player;
class Text;
class UICharacterViewer;

/// One place of the selection step: a character, an offer to create one, or a lock.
class UICharacterSlot : public Component {
public:
    COMPONENT(UICharacterSlot, Component, m_CharacterViewerPanel, m_CreateNewPanel, m_UnlockSlotPanel,
              m_SelectionIndicator, m_CreateNewText, m_UnlockNewSlotText, m_CharacterNameGob, m_SelectButton,
              m_CreateButton, m_CharacterViewer)

    /// Takes over the preview, which may be none, and destroys the one it held.
    void SetData(bool unlocked, const Ref<Player>& preview, const std::string& name, int characterIndex,
                 Local language);
    void SetSelected(bool selected) { m_SelectionIndicator->SetActive(selected); }

    Ref<Button> m_SelectButton;
    Ref<Button> m_CreateButton;
    int m_CharacterIndex = 0;

private:
    Ref<SceneObject> m_CharacterViewerPanel;
    Ref<SceneObject> m_CreateNewPanel;
    Ref<SceneObject> m_UnlockSlotPanel;
    Ref<SceneObject> m_SelectionIndicator;
    Ref<Text> m_CreateNewText;
    Ref<Text> m_UnlockNewSlotText;
    Ref<Text> m_CharacterNameGob;
    Ref<UICharacterViewer> m_CharacterViewer;
    Ref<Player> m_DummyPlayer;
};

}  // namespace ebrin
