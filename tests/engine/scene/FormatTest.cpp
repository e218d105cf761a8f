/*
 * Builds scenes from XML text and checks what the reader makes of them: field values, references,
 * theme elements, inclusions and error messages. Files that the text refers to go into
 * m_Content->m_Files first, because Spawn reads them while it builds. Good input is judged by the
 * fields of the spawned Probe or Values component, bad input by the message of the ContentError
 * that Spawn throws. Scene text may name a field with or without its m_ prefix, and the tests use
 * both forms.
 */
#include <array>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/Register.h"
#include "engine/scene/format/DataNode.h"
#include "tests/engine/scene/Probe.h"

namespace ebrin {

/// One field of each form of value that a scene writes as text.
class Values : public Component {
public:
    COMPONENT(Values, Component, m_Size, m_Place, m_Area, m_Tint, m_Counts, m_Pair, m_Mood)

    Vec2 m_Size;
    // Scene text that gives only x and y leaves this z of 7 in place.
    Vec3 m_Place{0, 0, 7};
    Rect m_Area;
    Color m_Tint;
    std::vector<int> m_Counts;
    std::array<int, 2> m_Pair{};
    Probe::Mood m_Mood = Probe::Mood::Calm;
};
REGISTER_COMPONENT(Values);

namespace {

TEST_F(SceneTest, ACopyKeepsFieldsAndRedirectsReferencesIntoItself) {
    m_Content->m_Files["other.xml"] = R"(<object><Probe friend="other"/></object>)";
    // The literal needs its xml delimiter: after "fixed" the text has a closing bracket followed
    // by a quote, which would end a plain raw string.
    const auto top = Spawn(R"xml(
        <object name="top">
          <Probe m_Friend="#inner" mood="Angry|Loud" poked="#inner:Probe.Say; Probe.Say(fixed)">
            <m_Links><link target="#inner" weight="3"/><link target="other"/></m_Links>
          </Probe>
          <object id="inner"><Probe/></object>
        </object>)xml");
    const auto probe = top->GetComponent<Probe>();

    // Angry is 4 and Loud is 8, so the two names joined by a bar give 4 | 8 = 12.
    EXPECT_EQ(static_cast<int>(probe->m_Mood), 12);
    EXPECT_TRUE(&probe->m_Friend->Object() == top->Child(0));
    EXPECT_TRUE(probe->m_Links.at(0).m_Target == top->Child(0));
    EXPECT_EQ(probe->m_Links.at(0).m_Weight, 3);
    // A target named without # is an asset, here other.xml, and the object it leads to belongs to
    // no scene.
    EXPECT_EQ(probe->m_Links.at(1).m_Target->GetScene(), nullptr);

    Probe::TakeCalls();
    probe->m_Poked.SetListener(probe.Get(), [&](const std::string&) { probe->Say("listener"); });
    // The call without an argument of its own passes on "given", Say(fixed) keeps its fixed text,
    // and the listener set in code comes last.
    probe->m_Poked.Emit("given");
    EXPECT_EQ(Probe::TakeCalls(), "inner:given top:fixed top:listener");
}

TEST_F(SceneTest, ThemeElementsAndInclusionsHaveTheirOwnIds) {
    m_Content->m_Files["theme.xml"] = R"(<theme>
        <constant name="mood_wild" value="Angry"/>
        <shorthand component="Probe" attributes="label"/>
        <define element="box" style="wild" extra="">
          <object label="box"><Probe friend="#lid" mood="${mood_$style}"/>
            <object id="lid"><Probe/><children/></object>
            <object if="$extra"/>
          </object>
        </define></theme>)";
    m_Content->m_Files["part.xml"] = R"(<object><Probe friend="#second.lid"/></object>)";
    const auto top = Spawn(R"(
        <object>
          <box label="mine" extra="true"><repeat count="2" from="5"><object name="$i"/></repeat></box>
          <box id="second"><Probe mood="Loud"/><amend part="lid" label="$$1"/></box>
          <include src="part.xml" name="included"/>
        </object>)");
    const auto first = top->Child(0)->GetComponent<Probe>();
    const auto second = top->Child(1)->GetComponent<Probe>();

    // The shorthand turns the label attribute into a field of the Probe that the definition
    // already has, so no second Probe is added.
    EXPECT_EQ(first->Object().Components().size(), 1u);
    EXPECT_EQ(first->m_Label, "mine");
    // The style defaults to wild, which makes the constant's name mood_wild and its value Angry.
    EXPECT_EQ(first->m_Mood, Probe::Mood::Angry);
    // Each box resolves #lid within itself. Two repeats counted from 5 are named 5 and 6, and they
    // land inside lid, where the definition has its children element.
    EXPECT_EQ(first->m_Friend->Object().Child(1)->Name(), "6");
    EXPECT_EQ(first->Object().ChildCount(), 2);
    // With extra left empty the conditional object is dropped and only lid remains; the first box
    // sets extra and so has two children.
    EXPECT_EQ(second->Object().ChildCount(), 1);
    EXPECT_EQ(second->m_Mood, Probe::Mood::Loud);
    // A doubled dollar sign yields a plain one instead of starting a substitution.
    EXPECT_EQ(second->m_Friend->m_Label, "$1");
    // The path second.lid leads from the included file to a box of the including file, and from
    // there to an id inside that box.
    EXPECT_TRUE(top->FindDescendant("included")->GetComponent<Probe>()->m_Friend == second->m_Friend);
}

TEST_F(SceneTest, AFolderIsIncludedInOrderUnderItsFileNames) {
    m_Content->m_Files["layer/10-back.xml"] = R"(<object><Probe friend="#front"/></object>)";
    m_Content->m_Files["layer/front.xml"] = "<object><Probe/></object>";
    // These stay out: a name with a leading underscore, a file in a subfolder, and a path that
    // merely begins like the folder's.
    for (const char* skipped : {"layer/_part.xml", "layer/parts/row.xml", "layers.xml"})
        m_Content->m_Files[skipped] = "<object/>";

    const Ref<SceneObject> layer = Spawn(R"(<object><include folder="layer"/></object>)");
    ASSERT_EQ(layer->ChildCount(), 2);
    // The prefix "10-" puts the file ahead of front but is not part of the object's name. The
    // reference to #front also shows that a file can point to one included after it.
    EXPECT_EQ(layer->Child(0)->Name(), "back");
    EXPECT_EQ(layer->Child(1)->Name(), "front");
}

TEST_F(SceneTest, FaultsNameTheirFileAndLine) {
    m_Content->m_Files["loop.xml"] = "\n<object><include src='loop.xml'/></object>";
    const std::pair<const char*, const char*> cases[] = {
        {"<Probe colour='red'/>", "Probe has no field colour"},
        {"<Probe mood='Glad'/>", "Probe.m_Mood: \"Glad\" is not"},
        {"<Probe friend='#nobody'/>", "Probe.m_Friend: \"#nobody\" is neither"},
        {"<Probe friend='no/asset'/>", "Probe.m_Friend: unknown asset"},
        {"<Probe poked='Probe.Shout'/>", "Probe.m_Poked: Probe has no handler Shout"},
        {"<Probe poked='Probe.Hook_Second'/>", "Probe.m_Poked: Hook_Second needs an argument"},
        {"<Probe><links><link/></links></Probe>", "Probe.m_Links is not set"},
        {"<object position='1 nan'/>", "\"nan\" is not a number"},
        {"<object id='a'/><object id='a'/>", "the id a is taken"},
        {"<gadget/>", "unknown element gadget"},
        {"<include src='loop.xml'/>", "this is nested too deeply"},
        {"<object>", "Start-end tags mismatch"},
    };
    for (const auto& [body, fault] : cases) {
        const auto spawn = [&, &body = body] { Spawn(std::string("<object>\n") + body + "</object>"); };
        EXPECT_THAT(spawn, testing::ThrowsMessage<ContentError>(testing::HasSubstr(std::string(".xml:2: ") + fault)));
    }
}

TEST_F(SceneTest, ValuesAreReadFromTheirWordsAndChildren) {
    const auto values = Spawn(R"(<object><Values size=" 1.5  -2 " place="3 4" area="0 1 2 3" tint="#ff000080/0.5"
        mood="loud | angry" pair="5 6"><m_Counts>1 2<i>3</i></m_Counts></Values></object>)")
                            ->GetComponent<Values>();
    EXPECT_EQ(values->m_Size, Vec2(1.5f, -2));
    EXPECT_EQ(values->m_Place, Vec3(3, 4, 7));
    // The four numbers are two corners. Read as a corner and a size they would give a maximum of
    // (2, 4).
    EXPECT_EQ(values->m_Area.m_Max, Vec2(2, 3));
    // Hex 80 is 128 of 255, and the factor after the slash halves that to about 0.251.
    EXPECT_NEAR(values->m_Tint.a, 128 / 255.0f * 0.5f, 1e-6);
    EXPECT_EQ(static_cast<int>(values->m_Mood), 12);
    // Child elements are read before the words beside them, so 3 comes ahead of 1 and 2.
    EXPECT_THAT(values->m_Counts, testing::ElementsAre(3, 1, 2));
    EXPECT_THAT(values->m_Pair, testing::ElementsAre(5, 6));
}

TEST_F(SceneTest, ValuesOfTheWrongShapeAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"size='1'", "2 numbers"},
        {"size='1 2 3'", "2 numbers"},
        {"place='1 2 3 4'", "3 numbers"},
        {"area='1 2 3 4 5'", "4 numbers"},
        {"size='1 x'", "a number"},
        {"tint='#ff0000/0.5/2'", "a colour"},
        {"tint='#ff0000/'", "a colour"},
        {"tint='#ff00'", "a colour"},
        {"mood='Loud|'", "enumeration's names"},
        {"mood='Loud|Glad'", "enumeration's names"},
        {"pair='1 2 3'", "m_Pair"},
        {"pair='1'", "m_Pair"},
    };
    // A Vec3 accepts two or three numbers, but a Vec2 and the pair need exactly two, and a
    // trailing bar or slash counts as a missing part.
    for (const auto& [attribute, fault] : cases) {
        const auto spawn = [&, &attribute = attribute] {
            Spawn(fmt::format("<object>\n<Values {}/></object>", attribute));
        };
        EXPECT_THAT(spawn, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault))) << attribute;
    }
}

}  // namespace
}  // namespace ebrin
