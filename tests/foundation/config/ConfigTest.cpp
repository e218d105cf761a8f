/*
 * Checks how a config file in the current folder is read into the static map of ScriptableConfig,
 * and how the typed getters turn its text into numbers. Since the file is looked up by a relative
 * name, the fixture makes a temporary folder the current one for the length of each test.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "foundation/config/Config.h"
#include "foundation/config/ScriptableConfig.h"
#include "foundation/runtime/Role.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestLog.h"

namespace ebrin {

class ConfigTest : public testing::Test {
protected:
    ConfigTest() { std::filesystem::current_path(m_Folder / "."); }
    // Goes back before m_Folder is destroyed, so the temporary folder is no longer the current one
    // by then.
    ~ConfigTest() override { std::filesystem::current_path(m_Before); }

    // Member initialisers run before the constructor's body, so this still sees the folder from
    // before the change.
    const std::filesystem::path m_Before = std::filesystem::current_path();
    TempFolder m_Folder;
};

TEST_F(ConfigTest, KeepsTheGoodLinesOfAGarbledFile) {
    using namespace std::string_literals;
    // The file's own line for this key must replace this value.
    ScriptableConfig::InsertKeyValueConfig("LobbyPort", "1");
    // The byte order mark and all spaces go, even those within a key or value, but the tab stays.
    // A lone \r ends a line too. The three errors are the blank line, the line with two equals
    // signs and the one with the stray bytes. The s suffix is needed because the text contains a
    // zero byte, which would end a plain literal.
    Files::Write("client.config",
                 "\xef\xbb\xbf Lobby IP = 10. 0.0 .1\r\n\nA=b=c\r\xff\0junk\nEmpty=\nLobbyPort=\t77\n"s);

    ASSERT_TRUE(Config::ParseConfigFile());
    EXPECT_EQ(ScriptableConfig::m_CacheConfig, (decltype(ScriptableConfig::m_CacheConfig){
                                                   {"Empty", ""}, {"LobbyIP", "10.0.0.1"}, {"LobbyPort", "\t77"}}));
    EXPECT_EQ(ScriptableConfig::GetIntForKey("LobbyPort"), 77);
    EXPECT_EQ(TestLog::Count("[Config] Error during reading conf file"), 3);
}

TEST_F(ConfigTest, AMissingOrUnreadableFileIsNoError) {
    EXPECT_FALSE(Config::ParseConfigFile());
    std::filesystem::create_directory("client.config");
    EXPECT_FALSE(Config::ParseConfigFile());

    Files::Write("server.config", "");
    // This flag makes the parser read server.config, and an empty file counts as read.
    Utils::m_IsServerTEST = true;
    EXPECT_TRUE(Config::ParseConfigFile());
    EXPECT_EQ(TestLog::Count("[Config]"), 0);
}

TEST_F(ConfigTest, TypedGettersRefuseWhatIsNotANumber) {
    ScriptableConfig::m_CacheConfig = {{"Position", "70000,1.5,2"}, {"List", "1,-2"}, {"Gap", "1,,2"}, {"One", "3"}};

    // 70000 does not fit into 16 bits, so 70000 - 65536 = 4464 is left.
    EXPECT_EQ(ScriptableConfig::GetPositionForKey("Position"), (std::pair<std::uint16_t, Vec2>{4464, {1.5f, 2}}));
    EXPECT_EQ(ScriptableConfig::GetIntArrayForKey("List"), (std::vector{1, -2}));
    // Too few numbers give a zero vector, while an empty entry in a list or an absent key throws.
    EXPECT_EQ(ScriptableConfig::GetVectorForKey("One"), Vec2());
    EXPECT_THROW(ScriptableConfig::GetIntArrayForKey("Gap"), std::invalid_argument);
    EXPECT_THROW(ScriptableConfig::GetIntForKey("Absent"), std::invalid_argument);
    EXPECT_EQ(TestLog::Count("[Config] Error to get the config parameter : Absent"), 1);
}

}  // namespace ebrin
