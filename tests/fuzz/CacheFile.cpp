#include "foundation/cache/CacheFile.h"

#include <cstdlib>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/controls/Controls.h"

using namespace ebrin;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Folders::SetData(Folders::Temporary() / ("fuzz-cache-" + std::to_string(getpid())));
    Log::SetSink([](Log::Level, std::string_view) {});
    std::atexit([] { std::filesystem::remove_all(Folders::Data()); });
    return 0;
}

/// The files of the data folder are the user's to edit, or a crash's to leave half written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::string_view kFile = "fuzzed";
    Files::Write(Folders::Data() / "fuzzed.gd", std::string_view(reinterpret_cast<const char*>(data), size),
                 {.m_Durable = false});

    // As the login file is read, but without the credential store, whose secrets the file does not hold.
    LoginDatas login;
    UIUtils::detail::LoadCacheObject(nrbf::TypeOf<LoginDatas>(), &login, kFile);
    std::vector<KeyCodeEntry> keys;
    UIUtils::LoadCacheFile(keys, kFile);
    return 0;
}
