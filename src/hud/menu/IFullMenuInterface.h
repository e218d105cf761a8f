#pragma once

namespace ebrin {

/// A window that the menus open and close: a tab of the full-screen menu, or one that has a key or a shortcut.
class IFullMenuInterface {
public:
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual bool IsShown() const = 0;

protected:
    ~IFullMenuInterface() = default;
};

}  // namespace ebrin
