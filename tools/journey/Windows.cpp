/*
 * Finds windows by their backdrop images and names each by its path from the root of the scene.
 * All builds the list once, whereas IsShown and OnScreen ask the image anew, so a listed window
 * can be followed as it opens and closes.
 */
#include "journey/Windows.h"

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/layout/UiRect.h"
#include "hud/layout/OnPhone.h"
#include "journey/Sight.h"

namespace ebrin::journey::Windows {
namespace {

/// Its name, with its place among its siblings where the name alone does not tell it from them.
std::string PartOfPath(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) return object.Name();
    int namesakes = 0;
    for (int child = 0; child < parent->ChildCount(); ++child)
        namesakes += parent->Child(child)->Name() == object.Name();
    // The object counts itself, so 1 means unique. Two children named Slot at places 0 and 3
    // become Slot[0] and Slot[3]; a nameless one at 2 becomes [2].
    if (namesakes == 1 && !object.Name().empty()) return object.Name();
    return fmt::format("{}[{}]", object.Name(), object.SiblingIndex());
}

std::string PathOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? PathOf(*parent) + '/' + PartOfPath(object) : PartOfPath(object);
}

}  // namespace

bool Window::IsShown() const {
    return m_Backdrop && !Sight::IsHidden(*m_Backdrop);
}

Rect Window::OnScreen() const {
    return UiRect::Of(m_Backdrop->Object()).WorldRect().Intersection(Screen::Bounds());
}

std::vector<Window> All() {
    std::vector<Window> windows;
    for (const Ref<Image>& image : FindAll<Image>(Inactive::Include)) {
        const SceneObject& backdrop = image->Object();
        if (backdrop.Name() == "backdrop" && !OnPhone::LeavesOut(backdrop))
            windows.push_back({PathOf(*backdrop.Parent()), image});
    }
    return windows;
}

}  // namespace ebrin::journey::Windows
