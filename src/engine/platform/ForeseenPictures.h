#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace ebrin {

class Bundle;
class DrawList;
class Texture;

/// The pictures that a frame of an earlier run showed, by bundle and path, so that this run starts decoding each as
/// soon as its bundle opens rather than when a frame first draws it. A stale or missing list costs only time: each
/// picture is looked up afresh in its bundle, and one that then goes undrawn is let go as any decoded ahead.
class ForeseenPictures {
public:
    using Decode = std::function<void(const Texture&)>;

    /// Reads the list, and hands each picture of it to `decode` once its bundle opens, once a run.
    ForeseenPictures(std::filesystem::path file, Decode decode);
    ForeseenPictures(const ForeseenPictures&) = delete;
    ForeseenPictures& operator=(const ForeseenPictures&) = delete;

    /// Replaces the list with the pictures that `list` draws, where an open bundle keeps them.
    void Remember(const DrawList& list) const;

private:
    void Foresee(Bundle& bundle);

    std::filesystem::path m_File;
    Decode m_Decode;
    /// By bundle name, of the bundles not open yet.
    std::map<std::string, std::vector<std::string>, std::less<>> m_Paths;
    Subscription m_Opened;
};

}  // namespace ebrin
