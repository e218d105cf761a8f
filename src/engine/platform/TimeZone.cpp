#include "engine/platform/TimeZone.h"

#include <cstdlib>

namespace ebrin::TimeZone {

void ReadOnce() {
#if defined(__GLIBC__)
    // Without TZ glibc checks the system's zone file at each mktime; naming that same file makes it keep what it read.
    setenv("TZ", ":/etc/localtime", 0);
#endif
}

}  // namespace ebrin::TimeZone
