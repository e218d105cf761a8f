/*
 * Gets one bundle from the cache or by download and ends up with an archive or an error. A request
 * is done when it holds no transfer, so one answered by the cache is done from the start.
 * Otherwise IsDone or Wait must be called to bring the transfer to its end, as FinishTransfer runs
 * only from there. An empty hash marks an uncached request, which is neither verified nor stored.
 */
#include "engine/content/BundleRequest.h"

#include <future>

#include "engine/content/BundleArchive.h"
#include "engine/content/BundleCache.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/Content.h"
#include "engine/core/Strings.h"

namespace ebrin {

BundleRequest BundleRequest::Cached(std::string url, std::string name, std::string hash, HttpOptions options) {
    BundleRequest request(std::move(name), std::move(hash));
    // The hash is checked like the name because it becomes a file name in the cache.
    if (!IsContainedPath(request.m_Name) || !IsContainedPath(request.m_Hash)) {
        request.m_Error = "The manifest has no such bundle";
    } else if (!BundleCache::Holds(request.m_Name, request.m_Hash) || !request.ReadCheckedCopy()) {
        request.m_Transfer = Http::Get(ReplaceAll(std::move(url), " ", "%20"), std::move(options));
    }
    return request;
}

BundleRequest BundleRequest::Prefetch(std::string url, std::string name, std::string hash, HttpOptions options) {
    // Neither the transfer nor the archive is set, so the request is done at once, while Open
    // throws.
    if (IsContainedPath(name) && IsContainedPath(hash) && BundleCache::Holds(name, hash))
        return BundleRequest(std::move(name), std::move(hash));
    return Cached(std::move(url), std::move(name), std::move(hash), std::move(options));
}

BundleRequest BundleRequest::Uncached(std::string url) {
    BundleRequest request(std::string(LastPathPart(url)), {});
    request.m_Transfer = Http::Get(std::move(url));
    return request;
}

bool BundleRequest::IsDone() {
    if (m_Transfer && m_Transfer->IsDone()) FinishTransfer();
    return !m_Transfer;
}

void BundleRequest::Wait() {
    if (!m_Transfer) return;
    m_Transfer->Wait();
    FinishTransfer();
}

BundleRef BundleRequest::Open() const {
    if (!m_Archive) throw BundleError("The bundle " + m_Name + " has not been fetched");
    if (!m_Hash.empty()) BundleCache::NoteOpened(m_Name, m_Hash);
    return Content::Open(m_Name, m_Archive);
}

void BundleRequest::FinishTransfer() {
    // The error and the body have to be taken before the transfer is dropped, and dropping it is
    // what marks the request as done.
    m_Error = m_Transfer->Error();
    const std::string bytes = m_Transfer->TakeBody();
    m_Transfer.reset();

    const bool isCached = !m_Hash.empty();
    if (m_Error.empty() && isCached && BundleHash(bytes) != m_Hash)
        m_Error = "The download does not match the manifest";
    // The archive gets its own copy, as the bytes are still needed for Store. Bytes that cannot be
    // read as a bundle set the error here and are never cached.
    if (m_Error.empty()) ReadArchive([&] { return std::make_shared<const BundleArchive>(bytes); });
    if (!m_Error.empty() || !isCached) return;
    // Read from the cache, the bytes need not be held.
    if (const auto file = BundleCache::Store(m_Name, m_Hash, bytes))
        ReadArchive([&] { return BundleArchive::FromFile(*file); });
}

bool BundleRequest::ReadCheckedCopy() {
    // The copy is hashed while its archive is read, which is kept only once the copy proves sound.
    std::future<bool> isSound =
        std::async(std::launch::async, [this] { return BundleCache::Find(m_Name, m_Hash).has_value(); });
    ReadArchive([&] { return BundleArchive::FromFile(BundleCache::FileOf(m_Name, m_Hash)); });
    // Waits for the other thread, which uses this object's name and hash, before the request can
    // be moved or dropped.
    if (isSound.get()) return true;
    m_Archive = nullptr;
    // A damaged copy may also have failed to open as an archive. That error must not outlive it,
    // since the caller goes on to download.
    m_Error.clear();
    return false;
}

void BundleRequest::ReadArchive(const std::function<std::shared_ptr<const BundleArchive>()>& open) {
    try {
        m_Archive = open();
    } catch (const BundleError& fault) {
        m_Error = fault.what();
    }
}

}  // namespace ebrin
