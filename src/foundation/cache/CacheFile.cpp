#include "foundation/cache/CacheFile.h"

#include "engine/core/Log.h"
#include "engine/net/nrbf/Reader.h"
#include "engine/net/nrbf/Writer.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace ebrin::UIUtils {
namespace {

constexpr std::string_view kGameLibrary = "VaultsOfEbrin, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

constexpr std::pair<std::string_view, NullableString LoginDatas::*> kLoginSecrets[] = {
    {"m_Pwd", &LoginDatas::m_Pwd},
    {"m_GuestHash", &LoginDatas::m_GuestHash},
};

std::filesystem::path PathOf(std::string_view fileName) {
    return Folders::Data() / fmt::format("{}.gd", fileName);
}

std::string CredentialKey(std::string_view fileName, std::string_view member) {
    return fmt::format("{}.{}", fileName, member);
}

template <class Action>
bool Attempt(std::string_view verb, std::string_view fileName, Action action) {
    try {
        return action();
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot {} the cache file \"{}\": {}", verb, fileName, error.what());
        return false;
    }
}

}  // namespace

void detail::SaveCacheObject(const nrbf::Type& type, const void* object, std::string_view fileName) {
    Attempt("save", fileName, [&] {
        Files::Write(PathOf(fileName), AsText(nrbf::Write(type, object, kGameLibrary)));
        return true;
    });
}

bool detail::LoadCacheObject(const nrbf::Type& type, void* blankObject, std::string_view fileName) {
    return Attempt("load", fileName, [&] {
        const std::string bytes = Files::Read(PathOf(fileName)).value_or("");
        if (bytes.empty()) return false;
        nrbf::Binder binder;
        binder.Accept(type);
        nrbf::Reader reader(AsBytes(bytes), binder);
        reader.Next();
        reader.Build(type, blankObject);
        return true;
    });
}

// The secrets go first: an older file may hold the only copy of them.
template <>
void SaveCacheFile(const LoginDatas& value, std::string_view fileName) {
    Attempt("save", fileName, [&] {
        LoginDatas stripped = value;
        for (const auto& [name, secret] : kLoginSecrets) {
            Credentials::Set(CredentialKey(fileName, name), value.*secret);
            stripped.*secret = "";
        }
        detail::SaveCacheObject(nrbf::TypeOf<LoginDatas>(), &stripped, fileName);
        return true;
    });
}

template <>
bool LoadCacheFile(LoginDatas& value, std::string_view fileName) {
    LoginDatas loaded;
    if (!detail::LoadCacheObject(nrbf::TypeOf<LoginDatas>(), &loaded, fileName)) return false;
    for (const auto& [name, secret] : kLoginSecrets) {
        if ((loaded.*secret).empty()) loaded.*secret = Credentials::Get(CredentialKey(fileName, name)).value_or("");
    }
    value = std::move(loaded);
    return true;
}

}  // namespace ebrin::UIUtils
