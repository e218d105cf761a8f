#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

class ClientSpriteSkin;
class UISkinViewer;

/// Moves a row of skin previews through a list of skins. Cells beyond a short list stay empty.
class UISkinViewerManager : public Component {
public:
    COMPONENT(UISkinViewerManager, Component, m_SkinScriptable, m_SkinViewers, m_CurrentIndex)
    HANDLERS(LeftArrow, RightArrow)

    void LeftArrow();
    void RightArrow();

    void OnUpdate() override;

    std::vector<AssetRef<ClientSpriteSkin>> m_SkinScriptable;
    std::vector<Ref<UISkinViewer>> m_SkinViewers;
    /// Of the skin in the first cell.
    std::int32_t m_CurrentIndex = 0;

private:
    int LastIndex() const;
};

}  // namespace ebrin
