#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/Bundle.h"
#include "engine/platform/Http.h"

namespace ebrin {

/// Fetches one bundle. The transfer advances whether or not frames run, and is cancelled when this is dropped.
class BundleRequest {
public:
    /// Done at once when the cache holds that name and hash. A download must have the hash, and is then cached.
    static BundleRequest Cached(std::string url, std::string name, std::string hash, HttpOptions options = {});

    /// For a bundle that is wanted later: done at once when the cache holds that name and hash, unread, since a copy is
    /// checked whenever it is read. Otherwise as Cached. It cannot be opened once the cache has answered it.
    static BundleRequest Prefetch(std::string url, std::string name, std::string hash, HttpOptions options = {});

    /// Always downloads. The bundle is named after the last part of the address.
    static BundleRequest Uncached(std::string url);

    bool IsDone();
    void Wait();

    /// From 0 to 1.
    float Progress() const { return m_Transfer ? m_Transfer->Progress() : 1; }

    /// Empty unless it is done and has failed.
    const std::string& Error() const { return m_Error; }

    /// Adds the fetched bundle to the open ones, or gives the one of that name that is open already.
    /// Throws BundleError unless the request has succeeded.
    BundleRef Open() const;

private:
    BundleRequest(std::string name, std::string hash) : m_Name(std::move(name)), m_Hash(std::move(hash)) {}

    void FinishTransfer();
    /// Reads the cached copy, unless it is damaged: false then, with nothing kept.
    bool ReadCheckedCopy();
    /// Keeps what `open` gives, or its error.
    void ReadArchive(const std::function<std::shared_ptr<const BundleArchive>()>& open);

    std::string m_Name;
    std::string m_Hash;
    std::optional<HttpTransfer> m_Transfer;
    std::shared_ptr<const BundleArchive> m_Archive;
    std::string m_Error;
};

}  // namespace ebrin
