#pragma once

#include <vector>

struct SDL_PixelFormat;

namespace ebrin::pack {

/// SDL shares one record of each pixel format among all surfaces, made by the first and freed by the last. Held for
/// as long as this lives, on the thread that makes it, so that the workers drawing art only count references to them.
class HeldPixelFormats {
public:
    HeldPixelFormats();
    ~HeldPixelFormats();
    HeldPixelFormats(const HeldPixelFormats&) = delete;
    HeldPixelFormats& operator=(const HeldPixelFormats&) = delete;

private:
    std::vector<SDL_PixelFormat*> m_Formats;
};

}  // namespace ebrin::pack
