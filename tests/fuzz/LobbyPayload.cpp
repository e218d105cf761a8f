#include <cstdio>
#include <cstdlib>

#include "net/lobby/packets/Serialize.h"

using namespace ebrin;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nearly every input is refused, with a line each.
    return std::freopen("/dev/null", "w", stdout) ? 0 : 1;
}

/// Whatever is accepted must come back the same from our own writer and reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const AnyPacket& packet : Serialize::fromBytes({data, size}).value_or(std::vector<AnyPacket>())) {
        const Bytes written = Serialize::ToByte(packet.Class(), packet.Base());
        const AnyPacket reread = Serialize::fromBytes(written).value().at(0);
        if (Serialize::ToByte(reread.Class(), reread.Base()) != written) std::abort();
    }
    return 0;
}
