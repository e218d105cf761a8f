/*
 * Runs short journey scripts against a small layout and checks that steps find their targets, that
 * failures explain themselves, and that error lines end a run. The probe in the layout notes
 * clicks and drops, while Failure turns a script's outcome into text, empty on success. Errors
 * reach the journey through a callback that empties m_Errors, so each one is handed over once. The
 * last test stands apart and starts a sandbox process in a temporary folder.
 */
#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "engine/ui/widgets/InputField.h"
#include "journey/Journey.h"
#include "journey/SandboxProcess.h"
#include "journey/Script.h"
#include "tests/support/PackedContent.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorldTest.h"

namespace ebrin::journey {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what reaches it.
class JourneyProbe : public Component, public DragHandler, public DropHandler {
public:
    // The layout fills these fields by name and the scripts address them the same way. A field
    // left out of this list cannot be reached from a script.
    COMPONENT(JourneyProbe, Component, m_Buttons, m_Row, m_Field)
    HANDLERS(Note)

    void Note(const std::string& what) { m_Notes.push_back(what); }
    // Does nothing itself, but being a drag handler lets the probe take part in a drag that ends
    // in OnDrop.
    void OnDrag(const PointerEvent&) override {}
    void OnDrop(const PointerEvent& event) override { Note("dropped on " + event.m_Target->Name()); }

    std::vector<Ref<SceneObject>> m_Buttons;
    Ref<SceneObject> m_Row;
    Ref<InputField> m_Field;
    std::vector<std::string> m_Notes;
};

REGISTER_COMPONENT(JourneyProbe);

// Each odd element blocks a step in its own way: off is inactive, away lies outside the view, cut
// falls outside its mask, and under is covered by lid. m_Buttons lists second before first, so an
// index into it differs from the order in the row.
constexpr char kLayout[] = R"x(
<canvas>
  <object name="Probe" anchor="fill">
    <JourneyProbe m_Buttons="#second #first" m_Row="#row" m_Field="#field"/>
    <row id="row" anchor="center" size="600 50">
      <button id="first" label="Open the bag" click="JourneyProbe.Note(first)"/>
      <button id="second" label="Open" click="JourneyProbe.Note(second)"/>
      <field id="field" password="true" size="200 44"/>
    </row>
    <button id="off" label="Off" active="false" anchor="center" offset="0 100"/>
    <button id="away" label="Away" anchor="center" offset="0 2000"/>
    <object anchor="center" offset="0 200" size="200 20"><Mask/><button id="cut" label="Cut" anchor="center" offset="0 60"/></object>
    <button id="under" label="Under" anchor="center" offset="0 -100"/>
    <solid id="lid" blocks="true" anchor="center" offset="0 -100" size="300 80"/>
  </object>
</canvas>)x";

class Journeys : public testing::Test {
protected:
    Journeys() {
        // Names not found among the two files below come from the regular assets. The theme is
        // read by a relative path, so the tests depend on the folder they are started in.
        m_Source.m_Fallback = &Content::Assets();
        m_Source.m_Files = {{"theme.xml", Files::Read("content/theme.xml").value()}, {"probe.xml", kLayout}};
        Instantiate(std::dynamic_pointer_cast<Template>(m_Source.FindAsset("probe"))->Root());
        m_Probe = FindFirst<JourneyProbe>();
        // Failing steps keep trying until this runs out, so a short patience keeps the failure
        // cases quick.
        m_Journey.m_Patience = 0.3;
    }

    /// Why the script fails; empty when it holds.
    std::string Failure(std::string_view script) {
        // Reading the script happens inside the try as well, so a line that cannot be read is
        // reported like a failed step.
        try {
            for (const ScriptLine& line : ReadScript(script)) m_Journey.Do(line.m_Step);
            return {};
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }

    Application m_Client{{.m_OffScreen = true}};
    PackedContent m_Packed;
    InlineContent m_Source;
    std::vector<std::string> m_Errors;
    // Takes a reference to m_Client, which is declared first and so is built before the journey
    // and destroyed after it.
    Journey m_Journey{m_Client, nullptr, [this] { return std::exchange(m_Errors, {}); }, "."};
    Ref<JourneyProbe> m_Probe;
};

TEST_F(Journeys, StepsReachTheirTargetsByMouseAndByFinger) {
    for (const DevicePlatform platform : {DevicePlatform::WindowsPlayer, DevicePlatform::Android}) {
        Device::SetPlatform(platform);
        // The probe lives through both passes, so its notes must be cleared or the second platform
        // would see those of the first.
        m_Probe->m_Notes.clear();
        // "Open" prefers the button with exactly that label, second, while "the bag" matches part
        // of a label and finds first. The second type step replaces the text of the first. An
        // index past the end counts as hidden, and so does the text of the password field.
        EXPECT_EQ(Failure(R"(
            click JourneyProbe.m_Buttons[0]   # an element
            click JourneyProbe.m_Row[0]       # a child
            click "Open"
            click "the bag"
            drag JourneyProbe[0].first JourneyProbe.m_Row.second
            type JourneyProbe.m_Field "wrong"
            type JourneyProbe.m_Field "a #\"b\""
            see JourneyProbe.m_Row "the bag"
            hidden JourneyProbe.m_Buttons[2]
            hidden "Off"
            hidden "Cut"
            hidden "a #")"),
                  "");
        EXPECT_THAT(m_Probe->m_Notes, ElementsAre("second", "first", "second", "first", "dropped on second"));
        EXPECT_EQ(m_Probe->m_Field->GetText(), "a #\"b\"");
    }
}

TEST_F(Journeys, AFailureSaysWhatWasInTheWay) {
    const std::pair<const char*, const char*> cases[] = {
        {"click \"Under\"", "is covered by"},
        {"click JourneyProbe[1]", "is hidden"},
        {"click JourneyProbe[2]", "is hidden"},
        {"see \"Away\"", "no visible text"},
        {"see JourneyProbe.m_Buttons[0] \"bag\"", "shows \"Open\""},
        {"hidden JourneyProbe.m_Row", "is shown"},
        {"hidden JourneyProbe.m_Misspelt", "lists no field"},
        {"hidden Misspelt.m_Row", "component class"},
        {"type \"Open\" \"text\"", "no text field"},
        {"key Misspelt", "no key named"},
        {"wait 0 1", "too many"},
        {"dance", "no such step"},
    };
    // One journey runs all the cases, so a failed step must leave it able to run the next.
    for (const auto& [step, reason] : cases) EXPECT_THAT(Failure(step), HasSubstr(reason)) << step;
}

TEST_F(Journeys, AnErrorLineFailsUnlessItWasAllowed) {
    m_Errors = {"the bag is broken"};
    // An allowed error is matched by a part of its text. "bag is" covers the first error, but the
    // second does not contain it and still fails.
    EXPECT_EQ(Failure("allow \"bag is\"\nwait 0.01"), "");
    m_Errors = {"the map is broken"};
    EXPECT_THAT(Failure("wait 0.01"), HasSubstr("the map is broken"));
}

// A step that tries again, as the monkey's routes do, catches the frame's failure along with its own.
TEST_F(Journeys, AnErrorFailsTheJourneyEvenWhenAStepCaughtIt) {
    m_Errors = {"Exception in the bag: used an empty handle"};
    // This call takes the error out of m_Errors, and its exception is swallowed here. The later
    // checks can fail only if the journey remembers the error itself.
    EXPECT_ANY_THROW(m_Journey.RunFrames());
    EXPECT_THAT(Failure("wait 0.01"), HasSubstr("used an empty handle"));
    EXPECT_THROW(m_Journey.CheckErrors(), std::runtime_error);
}

TEST(SandboxProcess, ServesUntilItsInputEnds) {
    // Declared before the sandbox so that the folder is removed only after the process object is
    // gone.
    const TempFolder folder;
    SandboxProcess sandbox(folder.Path());
    EXPECT_THAT(Files::Read(folder / "client.config").value(), HasSubstr("LobbyIP=127.0.0.1\n"));
    EXPECT_THAT(sandbox.Execute("help kick"), ElementsAre(HasSubstr("kick [REASON]")));
    // An unknown command throws but does not end the process, which Finish can still close in the
    // normal way.
    EXPECT_THROW(sandbox.Execute("dance"), NotYet);
    sandbox.Finish();
}

}  // namespace
}  // namespace ebrin::journey
