#pragma once

#include "engine/core/Ref.h"

namespace ebrin {

class IFullMenuInterface;
class SceneObject;

/// Opens and closes what a handle of the registry leads to, whichever layer its class belongs to: a component through
/// its IFullMenuInterface, a plain panel by its switch. An empty handle is never shown. Not to be kept.
class MenuWindow {
public:
    MenuWindow() = default;
    explicit MenuWindow(const AnyRef& handle);

    bool IsShown() const;
    void SetShown(bool shown) const;
    void Toggle() const { SetShown(!IsShown()); }
    /// False when it was not open.
    bool Close() const;

private:
    IFullMenuInterface* m_Window = nullptr;
    SceneObject* m_Panel = nullptr;
};

}  // namespace ebrin
