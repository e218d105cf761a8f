/*
 * Checks the interface texts: that the packed catalogue is complete in four languages, and that
 * lookups by key, name or label follow the current language. The second test installs a small
 * catalogue of its own.
 */
#include "engine/core/Enum.h"
#include "engine/ui/Phrases.h"
#include "foundation/text/ClientScriptableString.h"
#include "foundation/text/Language.h"
#include "tests/support/PackedContent.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"

namespace ebrin {

using ClientStrings = WorldTest;

TEST_F(ClientStrings, EveryKeyHasItsTextInEveryLanguage) {
    const PackedContent content;
    for (const auto& [name, value] : Enumerators<eClientStrings>()) {
        // These two enumerators are not texts, so they are left out.
        if (name == "MISSINGKEY" || name == "MAX") continue;
        for (const Local language : {Local::FR, Local::EN, Local::ES, Local::PT}) {
            EXPECT_NE(ClientScriptableString::GetScriptableString(static_cast<eClientStrings>(value), language), "")
                << name;
        }
    }
    // A number without a text gives an empty string.
    EXPECT_EQ(ClientScriptableString::GetScriptableString(eClientStrings{264}, Local::EN), "");
}

TEST_F(ClientStrings, KeysAndLabelsFollowTheLanguage) {
    ClientScriptableString catalogue;
    // 13 is the value of YesButton, which the lookups below find by key and by name.
    catalogue.l_Strings = {{13, GossipTextStructList::Of("Oui", "Yes", "Sí", "Sim")}};
    catalogue.m_Labels = {{"BagSort", GossipTextStructList::Of("Trier", "Sort", "Ordenar", "Ordenar")}};
    catalogue.Install();

    const Phrase label = Phrase::FromKey("BagSort");
    EXPECT_EQ(label.Get(), "Sort");

    Utils::SetLanguage(Local::FR);
    // The phrase was made before the switch, so it keeps the key and looks up its text on each
    // Get.
    EXPECT_EQ(label.Get(), "Trier");
    EXPECT_EQ(Localised(eClientStrings::YesButton), "Oui");
    EXPECT_EQ(Localised("YesButton"), "Oui");
    EXPECT_EQ(Localised("BagSort"), "Trier");

    TestLog::Allow("no interface text named Typo");
    EXPECT_EQ(Localised("Typo"), "");
    EXPECT_EQ(TestLog::Count("Typo"), 1);
}

}  // namespace ebrin
