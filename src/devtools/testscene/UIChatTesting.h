#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "foundation/records/Notices.h"

namespace ebrin {

class InputField;
class ScrollView;
class Text;

/// The console of the offline test scene: "/tp SCENE [X Y]", "/warp X Y", "/speed TENTHS", "/addstuff ID" and
/// "/removestuff ID".
class UIChatTesting : public Component {
public:
    COMPONENT(UIChatTesting, Component, m_InputField, m_ContentChat, m_ScrollRect, textPrefab, activationKeys,
              keepHistory)

    /// A command that lacks a word, or something to act on, does nothing.
    static void InterpreteCmd(std::string_view line);

    void AddMessage(MessageInfo message);

    void OnUpdate() override;

private:
    void Submit();
    void UpdateChatWindow();
    void AutoScroll();

    Ref<InputField> m_InputField;
    Ref<SceneObject> m_ContentChat;
    Ref<ScrollView> m_ScrollRect;
    Ref<Text> textPrefab;
    std::vector<KeyCode> activationKeys{KeyCode::Return, KeyCode::KeypadEnter};
    std::int32_t keepHistory = 100;
    std::deque<MessageInfo> m_MessagesHolder;
    std::string m_LastCmd;
};

}  // namespace ebrin
