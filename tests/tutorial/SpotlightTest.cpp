/*
 * Checks that TutoUIManager lets only the lit button be pressed, in the order given, and refuses
 * to light what cannot be pressed. Buttons a and b write their letter to m_Heard when a click gets
 * through, so the string records both the accepted clicks and their order.
 */
#include "engine/ui/widgets/Button.h"
#include "tests/support/UiTest.h"
#include "tutorial/spotlight/TutoUIManager.h"

namespace ebrin {
namespace {

class SpotlightTest : public UiTest {
protected:
    SpotlightTest() {
        Show(R"(<object anchor="fill">
                  <button id="a" anchor="left"><TutoUIPart id="0"/></button>
                  <button id="b" anchor="right"><TutoUIPart id="1"/></button>
                  <button id="closed" active="false"><TutoUIPart id="2"/></button>
                  <dimmer id="shade" active="false"/>
                  <object id="frame" size="8 8"/>
                  <object id="manager">
                    <TutoUIManager m_Panel="#shade" m_Highlight="#frame" m_Hand="#frame" m_TutoUIPart="#a #b #closed"/>
                  </object>
                </object>)");
        RunFrames();
        m_Spotlight = Named<TutoUIManager>("manager");
        for (const char* name : {"a", "b"}) {
            Named<Button>(name)->m_OnClick.Connect(m_Spotlight.Get(), [this, name] { m_Heard += name; });
        }
    }

    void Press(const char* name) { Click(*Named(name)); }

    Ref<TutoUIManager> m_Spotlight;
    std::string m_Heard;
};

TEST_F(SpotlightTest, OnlyTheLitElementCanBePressedOnceAndInTurn) {
    ASSERT_TRUE(m_Spotlight->TriggerTutoUIPart({0, 1}, [this] { m_Heard += "!"; }));
    // With a lit, b is blocked. The first a counts and moves the light to b, so the second a is
    // blocked. The last b ends the sequence and the callback adds the mark, giving "ab!".
    for (const char* name : {"b", "a", "a", "b"}) Press(name);
    EXPECT_EQ(m_Heard, "ab!");

    // The finished spotlight is not armed again by the foreground's dimmer.
    m_Spotlight->ToForeground(0);
    // Part 0 is now in front, so b is blocked and a gets through. No second mark follows, as the
    // old callback is gone.
    Press("b");
    Press("a");
    EXPECT_EQ(m_Heard, "ab!a");
}

TEST_F(SpotlightTest, WhatCannotBePressedIsNotLit) {
    // Part 2 sits on an inactive button and no part has id 7; neither may leave the dimmer on.
    EXPECT_FALSE(m_Spotlight->TriggerTutoUIPart(2, nullptr));
    EXPECT_FALSE(m_Spotlight->TriggerTutoUIPart(7, nullptr));
    EXPECT_FALSE(m_Spotlight->m_Panel->IsActive());
}

}  // namespace
}  // namespace ebrin
