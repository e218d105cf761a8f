#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Event.h"
#include "engine/ui/Phrases.h"
#include "engine/ui/widgets/Selectable.h"

namespace ebrin {

class Button;
class Text;
class UiRect;

/// One choice out of a list that unfolds under it, or above it near the bottom of the screen.
class Dropdown : public Selectable, public ClickHandler {
public:
    COMPONENT(Dropdown, Selectable, m_Options, m_Value, m_Caption, m_Popup, m_List, m_ItemTemplate, m_ChosenColor,
              m_OnChange)
    HANDLERS(SetValue, Close)

    /// For a change by the player or by SetValue.
    Event<int> m_OnChange;

    /// The index of the chosen option. 0 when there are none.
    int Value() const { return m_Value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    int OptionCount() const { return static_cast<int>(m_Options.size()); }
    /// "" for an index out of range.
    std::string OptionText(int index) const;
    void ClearOptions();
    void AddOption(std::string text);

    void Close();

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Open();
    void AddItem(int index);

    std::vector<Phrase> m_Options;
    int m_Value = 0;
    Ref<Text> m_Caption;
    /// Shown while it is open: the list, and something that covers the screen to close it.
    Ref<SceneObject> m_Popup;
    Ref<UiRect> m_List;
    /// An inactive button with a text, copied beside itself for each option.
    Ref<Button> m_ItemTemplate;
    Color m_ChosenColor;

    std::vector<Ref<SceneObject>> m_Items;
};

}  // namespace ebrin
