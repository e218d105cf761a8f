#pragma once

namespace ebrin {

/// What the keyboard needs of the chat window.
class IKeyboardChat {
public:
    /// One of its message inputs has the focus.
    virtual bool IsTyping() const = 0;
    /// One of them holds text.
    virtual bool HasDraft() const = 0;
    virtual bool IsSmall() const = 0;
    /// Its medium or its large view is showing.
    virtual bool IsExpanded() const = 0;

    /// Widens it to the medium view, and gives that view's input the focus.
    virtual void OpenForTyping() = 0;
    /// Shows the small view in place of the others.
    virtual void Collapse() = 0;

protected:
    ~IKeyboardChat() = default;
};

}  // namespace ebrin
