#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/Quest.h"

namespace ebrin {

class Text;
class UIMapPanelQuestList;

/// A quest beside the world map. It owns its areas and markers there, which show while it is selected.
class UIMapPanelQuestSlot : public Component {
public:
    COMPONENT(UIMapPanelQuestSlot, Component, m_Border, m_SpellBookIcon, m_Text)
    HANDLERS(SelectSlot, OpenQuestLog)

    /// Sends the camera to the nearest of its places, and on to the next one each further time.
    void SelectSlot();
    void UnselectSlot();
    void OpenQuestLog();
    /// Destroys its areas.
    void SelfDestruction();
    void SetText(const std::string& title);

    void OnDestroy() override;

    Quest m_Quest;
    Ref<UIMapPanelQuestList> m_QuestList;
    /// By the id of their objective.
    std::map<std::uint16_t, std::vector<Ref<SceneObject>>> m_ObjectiveZones;
    std::vector<Ref<SceneObject>> m_EndQuestLocations;

private:
    /// The areas of the open objectives or, once there is none, the finishers. Gives where they are.
    std::vector<Vec2> ShowPlaces(const Player& player);

    Ref<SceneObject> m_Border;
    Ref<SceneObject> m_SpellBookIcon;
    Ref<Text> m_Text;
};

}  // namespace ebrin
