#include <algorithm>
#include <limits>
#include <random>

#include "engine/core/Nullable.h"
#include "engine/net/link/Messages.h"
#include "engine/net/wire/NetCodec.h"
#include "sandbox/map/MapServer.h"

namespace ebrin::sandbox {
namespace {

using Limits = std::numeric_limits<float>;

constexpr std::uint64_t kCounts[] = {0, 1, 2, 3, 255, 65536, 0xFFFFFFFF, std::uint64_t{1} << 62};
constexpr std::int32_t kIntegers[] = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max()};
constexpr float kFloats[] = {
    Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), -0.0f, Limits::max(), Limits::denorm_min(), -1e9f};
/// Longer than any window shows; a few of them still fit a message.
constexpr std::size_t kLongText = 6000;
constexpr const char* kTexts[] = {"", "<color=#zz><b><size=-5>", "\xff\xfe\xc0", "%s%n{}{0}", "\n\t "};

template <class T, std::size_t Size>
T OneOf(const T (&choices)[Size], std::mt19937& random) {
    return choices[random() % Size];
}

/// As the link writes a text, but without its checks.
void WriteText(NetworkWriter& writer, std::string_view text) {
    writer.WriteFixed(static_cast<std::uint16_t>(text.size() + 1));
    writer.WriteRaw({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

/// One value of a kind that a reader expects somewhere: a count, a number at the edge of its range, a text or a
/// null, or bytes that are nothing at all.
void WriteHostileValue(NetworkWriter& writer, std::mt19937& random) {
    switch (random() % 8) {
        case 0: return writer.WritePacked(OneOf(kCounts, random));
        case 1: return writer.WriteFixed(OneOf(kIntegers, random));
        case 2: return writer.WriteFixed(OneOf(kFloats, random));
        case 3: return writer.WriteFixed(static_cast<double>(OneOf(kFloats, random)));
        case 4: return writer.WriteFixed(static_cast<std::uint8_t>(random()));
        case 5: return NetCodec::Write(writer, NullableString());
        case 6: return WriteText(writer, random() % 4 ? OneOf(kTexts, random) : std::string(kLongText, 'W'));
        default: return writer.WriteFixed(static_cast<std::uint32_t>(random()));
    }
}

Bytes HostileValues(std::mt19937& random) {
    NetworkWriter writer;
    for (auto count = random() % 10; count > 0; --count) WriteHostileValue(writer, random);
    return {writer.Written().begin(), writer.Written().end()};
}

/// Plays a map server that means harm: it calls what its objects offer and changes their state, in random order,
/// with arguments at the edges of their ranges, nulls, and values of the wrong kind.
class Storm : public Topic {
public:
    explicit Storm(Sandbox& sandbox) {
        sandbox.AddCommand("player storm SEED [COUNT]",
                           "sends the player COUNT calls and changes of state with extreme, null and random arguments",
                           [&maps = sandbox.Get<MapServer>()](Arguments& arguments) {
                               std::mt19937 random(arguments.Number<std::uint32_t>());
                               const int count = arguments.Number(1000);
                               Blow(maps, random, count);
                           });
    }

private:
    /// A remote call of a component, or a change of its state where there is no method.
    struct Gust {
        Ref<NetworkIdentity> m_Identity;
        std::uint32_t m_Component = 0;
        const RemoteMethod* m_Method = nullptr;
    };

    /// Every call that the server may make, and every component's state, of all that the client sees.
    static std::vector<Gust> Gusts(MapServer& maps, const NetworkConnection& client) {
        std::vector<Gust> gusts;
        for (const Ref<NetworkIdentity>& identity : maps.Server().Spawned().All()) {
            const auto isClient = [&](const Ref<NetworkConnection>& observer) { return observer.Get() == &client; };
            if (std::ranges::none_of(identity->Observers(), isClient)) continue;
            const auto parts = identity->Object().GetComponents<NetworkBehaviour>();
            for (std::uint32_t index = 0; index < parts.size(); ++index) {
                gusts.push_back({identity, index});
                for (const RemoteMethod* method : parts[index]->Methods()) {
                    if (method->Kind() != RemoteKind::Command) gusts.push_back({identity, index, method});
                }
            }
        }
        return gusts;
    }

    /// Goes through them all in a new order each round, so that even a short storm reaches every one.
    static void Blow(MapServer& maps, std::mt19937& random, int count) {
        NetworkConnection& client = *maps.Current().m_Player->ConnectionToClient();
        std::vector<Gust> gusts = Gusts(maps, client);
        for (int i = 0; i < count && !gusts.empty(); ++i) {
            const std::size_t turn = static_cast<std::size_t>(i) % gusts.size();
            if (turn == 0) std::ranges::shuffle(gusts, random);
            const auto& [identity, index, method] = gusts[turn];
            const Bytes values = HostileValues(random);
            if (method) {
                client.Send(CallInvocation{Invocation{identity->NetId(), index, {method->Hash()}, values}});
            } else {
                client.Send(StateUpdate{identity->NetId(), StateOf(index, values, random)});
            }
        }
    }

    /// A change of one component's lists and values, framed as the client expects, with hostile contents.
    static Bytes StateOf(std::size_t component, const Bytes& values, std::mt19937& random) {
        NetworkWriter state;
        state.WritePacked(std::uint64_t{1} << component);
        NetworkWriter block;
        block.WritePacked(random() % 4 ? 0 : random() % 16);
        block.WritePacked(random() % 2 ? ~std::uint64_t{0} : std::uint64_t{1} << random() % 16);
        block.WriteRaw(values);
        state.WriteFixed(static_cast<std::int32_t>(block.Written().size()));
        state.WriteRaw(block.Written());
        return {state.Written().begin(), state.Written().end()};
    }
};

REGISTER_TOPIC(Storm);

}  // namespace
}  // namespace ebrin::sandbox
