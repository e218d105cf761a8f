/*
 * Saves records as cache files, loads them back, and puts files in place by hand to see what
 * loading makes of them. A cache name such as "login" stands for login.gd in the data folder.
 * Loading fills a value the caller has prepared and says whether it succeeded.
 */
#include <gmock/gmock.h>

#include "engine/net/nrbf/Writer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/cache/CacheFile.h"
#include "foundation/records/Bars.h"
#include "tests/support/TestLog.h"

namespace ebrin {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Shortcuts = std::vector<ShortCutBarEntry>;

TEST(CacheFile, ASaveReplacesTheWholeFile) {
    const Shortcuts second{{static_cast<ShortCutBarTypeReference>(1), 300, "Bag"}};
    // The first save is the longer one, so any remains of it behind the second would show. The two
    // entries prepared for loading must be replaced, not added to.
    UIUtils::SaveCacheFile(Shortcuts(7), "shortcuts");
    UIUtils::SaveCacheFile(second, "shortcuts");
    Shortcuts loaded(2);
    EXPECT_TRUE(UIUtils::LoadCacheFile(loaded, "shortcuts"));
    EXPECT_EQ(loaded, second);
}

TEST(CacheFile, WhatCannotBeReadLeavesThePreparedValue) {
    Files::Write(Folders::Data() / "empty.gd", "");
    Files::Write(Folders::Data() / "garbled.gd", "garbled");
    UIUtils::SaveCacheFile(LoginDatas{"abc"}, "login");
    TestLog::Allow("Cannot load the cache file \"garbled\"");
    TestLog::Allow("Cannot load the cache file \"login\"");

    for (const char* name : {"missing", "empty", "garbled", "login"}) {
        Shortcuts prepared(3);
        EXPECT_FALSE(UIUtils::LoadCacheFile(prepared, name));
        EXPECT_EQ(prepared.size(), 3u);
    }
    // A missing and an empty file are passed over in silence. The garbled one and the one holding
    // a record of another type are each logged.
    EXPECT_EQ(TestLog::Count("Cannot load"), 2);
}

TEST(CacheFile, LoginSecretsMoveFromTheFileToTheCredentialStore) {
    const LoginDatas login{"abc", "open sesame", "guest hash"};
    const auto path = Folders::Data() / "login.gd";
    // Written directly and not through SaveCacheFile, so the secrets really are in the file.
    // Loading must still accept that.
    Files::Write(path, AsText(nrbf::Write(nrbf::TypeOf<LoginDatas>(), &login, "Older")));
    LoginDatas loaded;
    UIUtils::LoadCacheFile(loaded, "login");
    EXPECT_EQ(loaded, login);

    UIUtils::SaveCacheFile(loaded, "login");
    EXPECT_THAT(*Files::Read(path), AllOf(HasSubstr("abc"), Not(HasSubstr("sesame")), Not(HasSubstr("guest hash"))));
    // Emptied first, so that the secrets found afterwards can only come from loading, although the
    // file no longer holds them.
    loaded = {};
    UIUtils::LoadCacheFile(loaded, "login");
    EXPECT_EQ(loaded, login);
}

}  // namespace
}  // namespace ebrin
