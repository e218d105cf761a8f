/*
 * Clicks an entry of the language chooser's menu, then checks that the choice is stored, that a
 * bound text is rewritten in that language, and that an unusable stored number falls back to
 * English.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/text/ClientScriptableString.h"
#include "foundation/text/Language.h"
#include "frontend/language/UILanguage.h"
#include "tests/support/UiTest.h"

namespace ebrin {
namespace {

using LanguageChoiceTest = UiTest;

TEST_F(LanguageChoiceTest, AChoiceIsStoredAndRewritesTheBoundTextsUpToAnEmptyEntry) {
    Show(R"(<languagechooser id="chooser"/>
            <object>
              <UILocalisedStrings><m_Strings>
                <entry text="#bound" stringKeyAsInt="56"/><entry/><entry text="#beyond" stringKey="ReportSent"/>
              </m_Strings></UILocalisedStrings>
              <text id="bound"/><text id="beyond"/>
            </object>)");
    // Opening twice must not append the options again, or the count of 4 below would double.
    Named<UILanguage>("chooser")->ShowOptions();
    Named<UILanguage>("chooser")->ShowOptions();
    RunFrames(1);
    ASSERT_EQ(Named("menu")->ChildCount(), 4);
    Click(*Named("menu")->Child(2));
    RunFor(0.1);

    EXPECT_EQ(UILanguage::PreferredLanguage(), Local::ES);
    EXPECT_EQ(Named<Text>("bound")->GetText(),
              ClientScriptableString::GetScriptableString(eClientStrings::ReportSent, Local::ES));
    // The empty entry ends the list of bound texts, so the valid entry behind it is left alone.
    EXPECT_EQ(Named<Text>("beyond")->GetText(), "");

    Preferences::SetInt("Language", 9);
    EXPECT_EQ(UILanguage::PreferredLanguage(), Local::EN);
}

}  // namespace

}  // namespace ebrin
