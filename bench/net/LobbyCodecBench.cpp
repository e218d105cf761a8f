#include <benchmark/benchmark.h>

#include "net/lobby/packets/Serialize.h"
#include "tests/support/LobbyVectors.h"

namespace ebrin {
namespace {

/// One payload for each stream of the fixture, decoded into packets as the lobby manager does it.
void DecodeLobbyPackets(benchmark::State& state) {
    const std::vector<LobbyVector> vectors = ReadLobbyVectors();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const LobbyVector& vector : vectors) {
            benchmark::DoNotOptimize(Serialize::fromBytes(vector.m_Stream).value());
            bytes += std::ssize(vector.m_Stream);
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(DecodeLobbyPackets);

}  // namespace
}  // namespace ebrin
