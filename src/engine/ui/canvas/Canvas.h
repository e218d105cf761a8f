#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

/// The top of an interface on the screen: it covers the screen, scaled so that at least the reference size fits.
/// Objects are drawn in hierarchy order, so the last sibling is in front.
///
/// A canvas under another one lifts its object out of that order, and out of any mask, to its own sorting order.
class Canvas : public Component {
public:
    COMPONENT(Canvas, Component, m_SortingOrder, m_TakesPointer)

    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    int m_SortingOrder = 0;
    /// Otherwise the pointer goes through to what lies beneath.
    bool m_TakesPointer = true;

    /// Screen pixels to a unit of the interface.
    static float ScaleFactor();
    /// From now on, whatever the size of the screen.
    static void FixScaleFactor(float scale);

    /// Gives the object a canvas, or sets the one it has.
    static void Lift(SceneObject& object, int sortingOrder, bool takesPointer);
    /// Removes the object's canvas at once, if it has one.
    static void Lower(SceneObject& object);

    /// Lays out every canvas now.
    static void RebuildAll();

    /// What the pointer would reach at a place on the screen: the foremost graphic that blocks it, or object that
    /// handles it.
    static Ref<SceneObject> ObjectAt(Vec2 screenPoint);

    bool IsNested() const;

    /// For layout: places and scales the object, and gives its size.
    Vec2 CoverScreen();

    void OnCreate() override;
};

}  // namespace ebrin
