#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/platform/Http.h"

namespace ebrin {

/// What a transfer and the worker share. The answer is the worker's until `m_Done` is set, and the transfer's after.
struct HttpExchange {
    std::string m_Url;
    std::optional<std::string> m_PostedBody;
    HttpOptions m_Options;

    int m_Status = 0;
    std::string m_Body;
    std::string m_Error;

    std::atomic<float> m_Progress = 0;
    std::atomic<bool> m_Cancelled = false;
    std::atomic<bool> m_Done = false;
};

}  // namespace ebrin
