#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class GridLayout;
class UiRect;

/// Fits the equipment area into its parent and scales the item grid with it, on screens that are wide enough.
class UIBagCanvasScaler : public Component {
public:
    COMPONENT(UIBagCanvasScaler, Component, m_RectTransformEquipment, m_ItemListLayout, m_ReferenceResolution,
              m_ReferenceGridLayoutCellSize)

    void OnUpdate() override;

private:
    Ref<UiRect> m_RectTransformEquipment;
    Ref<GridLayout> m_ItemListLayout;
    /// The screen that the layout was made for.
    Vec2 m_ReferenceResolution;
    Vec2 m_ReferenceGridLayoutCellSize;
    Vec2 m_LastScreenSize;
};

/// Keeps a grid filling its container: by the number of its columns, or by the size of its cells.
class UIGridContent : public Component {
public:
    COMPONENT(UIGridContent, Component, m_FixedSize, m_MakeSquare, m_ScallOnlyX, m_Row, m_Col, m_Grid, m_Rect)

    void OnStart() override;

private:
    void Fit();

    /// The cells keep their size.
    bool m_FixedSize = false;
    bool m_MakeSquare = false;
    bool m_ScallOnlyX = false;
    std::int32_t m_Row = 1;
    std::int32_t m_Col = 1;
    Ref<GridLayout> m_Grid;
    Ref<UiRect> m_Rect;
};

}  // namespace ebrin
