/*
 * Keeps a chosen index within the options and shows that option as the caption. A click builds one
 * button per option from the template and shows the popup; choosing one closes the list and sets
 * the value. Changes of the value go through SetValueSilently, which holds the index in range and
 * the caption in step.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/widgets/Button.h"

namespace ebrin {
namespace {

/// Hangs the list from the bottom edge of its parent (0) or stands it on the top edge (1).
void AttachList(UiRect& list, float edge) {
    list.SetAnchor({{0, edge}, {1, edge}});
    // The pivot is the opposite edge of the list: at edge 0 its top meets the parent's bottom, at
    // edge 1 its bottom meets the parent's top.
    list.SetPivot({0.5f, 1 - edge});
}

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueSilently(index);
    // Compared after clamping: with three options, SetValue(7) while 2 is chosen emits nothing.
    if (m_Value != before) m_OnChange.Emit(m_Value);
}

void Dropdown::SetValueSilently(int index) {
    // The inner max keeps the upper bound at 0 without options, as std::clamp must not get a bound
    // of -1 below its lower one.
    m_Value = std::clamp(index, 0, std::max(OptionCount() - 1, 0));
    m_Caption->SetPhrase(m_Options.empty() ? Phrase() : m_Options[m_Value]);
}

std::string Dropdown::OptionText(int index) const {
    return index >= 0 && index < OptionCount() ? m_Options[index].Get() : "";
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    SetValueSilently(0);
}

void Dropdown::AddOption(std::string text) {
    m_Options.emplace_back(std::move(text));
    // Refreshes the caption, which was empty if this is the first option.
    SetValueSilently(m_Value);
}

void Dropdown::Close() {
    m_Popup->SetActive(false);
    // The list is emptied as it is read, so closing twice destroys nothing twice.
    for (const Ref<SceneObject>& item : std::exchange(m_Items, {})) ebrin::Destroy(item);
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    SetValueSilently(m_Value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event) && !m_Popup->IsActive() && !m_Options.empty()) Open();
}

void Dropdown::Open() {
    for (int index = 0; index < OptionCount(); ++index) AddItem(index);
    m_Popup->SetActive(true);
    AttachList(*m_List, 0);
    // The list has to hang below before it is measured; only if it then reaches under the safe
    // area's bottom does it go on top.
    if (m_List->WorldRect().m_Min.y < Screen::SafeArea().m_Min.y) AttachList(*m_List, 1);
}

void Dropdown::AddItem(int index) {
    const Ref<Button> item = Instantiate(m_ItemTemplate, m_ItemTemplate->Object().Parent());
    const Ref<Text> label = item->Object().GetComponentInChildren<Text>();
    label->SetPhrase(m_Options[index]);
    if (index == m_Value) label->SetColor(m_ChosenColor);
    item->m_OnClick.Connect(this, [this, index] {
        Close();
        SetValue(index);
    });
    // The copy starts out inactive like its template, and is shown once its text, colour and
    // listener are set.
    item->Object().SetActive(true);
    m_Items.emplace_back(item->Object());
}

}  // namespace ebrin
