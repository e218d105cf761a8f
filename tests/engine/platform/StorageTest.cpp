/*
 * Writes files, preferences and credentials, then reads them back through the same interface or
 * straight from the data folder, and checks digests against known results. Preferences and
 * credentials are reached by static calls and are kept in the folder that Folders names, so a test
 * changes that folder or resets the process state to see what was really stored.
 */
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/ProcessState.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestLog.h"

namespace ebrin {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The order of a directory listing is unspecified, so the tests compare or index the result only
// where one entry is expected.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

TEST(Files, TellsAMissingFileFromAFailureAndLeavesNoDraft) {
    const TempFolder folder;
    EXPECT_EQ(Files::Read(folder / "new/file"), std::nullopt);
    Files::Write(folder / "new/file", "a\0b"s);
    EXPECT_EQ(Files::Read(folder / "new/file"), "a\0b"s);

    EXPECT_THROW(Files::Read(folder / "new"), std::system_error);
    EXPECT_THROW(Files::Write(folder / "new", "over a folder"), std::system_error);
    // The failed write has left no other file beside its target.
    EXPECT_THAT(FilesIn(folder.Path()), testing::ElementsAre(folder / "new"));
}

TEST(Files, AReaderNeverSeesPartOfAWrite) {
    const fs::path path = Folders::Data() / "file";
    // The versions differ in length and letter, so a cut or mixed read equals neither.
    const std::string versions[] = {std::string(200'000, 'a'), std::string(100'000, 'b')};
    // Written before the thread starts, so that the reader finds a whole file from its first turn.
    Files::Write(path, versions[0], {.m_Durable = false});
    std::atomic<bool> finished = false;
    const std::jthread writer([&] {
        for (int i = 0; i < 20; ++i) Files::Write(path, versions[i % 2], {.m_Durable = false});
        finished = true;
    });
    while (!finished) {
        const auto read = Files::Read(path);
        ASSERT_TRUE(read == versions[0] || read == versions[1]);
    }
}

TEST(Preferences, SurviveARestartAndKeepTheirTypes) {
    // Holds characters that XML escapes or normalises in an attribute, and serves as key and value
    // alike.
    const std::string awkward = " <a b=\"é\">&\r\n\t";
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ResetProcessState();

    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetString("count", "fallback"), "fallback");
}

TEST(Preferences, CarryOnWithADamagedFileOrAFolderThatCannotBeWritten) {
    const fs::path file = Folders::Data() / "preferences.xml";
    // The first entry is whole and the file breaks off in the second, yet count gives the fallback
    // 5, not 1: nothing is taken from a damaged file.
    Files::Write(file, R"(<preferences><int key="count" value="1"/><int key=)");
    EXPECT_EQ(Preferences::GetInt("count", 5), 5);
    EXPECT_EQ(TestLog::Count("is damaged"), 1);

    TestLog::Allow("were not saved");
    // No folder can be made below a regular file, so saving fails whatever rights the user has.
    Folders::SetData(file / "below a file");
    Preferences::SetInt("count", 2);
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_EQ(TestLog::Count("were not saved"), 1);
}

TEST(Credentials, AreSealedInAnOwnerOnlyFileOfTheirDataFolder) {
    // Used as a file name as it stands, this key would lead out of the credentials folder.
    Credentials::Set("../login", "old");
    Credentials::Set("../login", "open sesame");
    EXPECT_EQ(Credentials::Get("../login"), "open sesame");

    const auto files = FilesIn(Folders::Data() / "credentials");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::status(files[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(*Files::Read(files[0]), testing::Not(testing::HasSubstr("sesame")));

    // A stored empty secret is told apart from a missing one, which gives nullopt.
    Credentials::Set("empty", "");
    EXPECT_EQ(Credentials::Get("empty"), "");
    Folders::SetData(Folders::Data() / "other");
    EXPECT_EQ(Credentials::Get("../login"), std::nullopt);
}

TEST(Credentials, RefuseAFileThatWasChangedCutOrSwapped) {
    Credentials::Set("login", "open sesame");
    const fs::path file = FilesIn(Folders::Data() / "credentials").at(0);
    std::string flipped = *Files::Read(file);
    flipped.back() ^= 1;
    // With this file gone, the entry for "other" is the only one left for at(0) to find.
    fs::remove(file);
    Credentials::Set("other", "another secret");
    const std::string swapped = *Files::Read(FilesIn(file.parent_path()).at(0));

    // One bit changed, a stump of five bytes, and a sound file that was written for another key.
    for (const std::string& bytes : {flipped, flipped.substr(0, 5), swapped}) {
        Files::Write(file, bytes, {.m_Durable = false});
        EXPECT_EQ(Credentials::Get("login"), std::nullopt);
    }
}

TEST(Crypto, MatchesThePublishedVectors) {
    using enum Crypto::Digest;
    EXPECT_EQ(Crypto::ToHex(Crypto::Hash(Md5, "abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::ToHex(Crypto::Hash(Sha256, "abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The s suffix keeps the zero bytes inside password and salt. Sixteen bytes give 32 hex
    // digits.
    EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2(Sha1, "pass\0word"s, "sa\0lt"s, 4096, 16)),
              "56fa6aa75548099dcc37d7f03425e0c3");
}

}  // namespace
}  // namespace ebrin
