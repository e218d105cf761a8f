#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace ebrin {

/// A second kind of job, which no worker takes yet.
struct QueryDecompress {
    std::vector<std::uint8_t> m_Compressed;
    std::vector<std::uint8_t> m_Decompressed;
    std::function<void(const std::vector<std::uint8_t>&)> m_CallBack;

    void CallBack() const;
};

/// Scenes may carry one. It does nothing.
class DecompressManager : public Component {
public:
    COMPONENT(DecompressManager, Component)
};

}  // namespace ebrin
