#pragma once

#include <stdexcept>

namespace ebrin {

/// Bytes that do not hold the value expected of them, or a value that has no coding.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ebrin
