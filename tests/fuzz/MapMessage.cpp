#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/sync/RemoteMethod.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Template.h"
#include "foundation/records/Gossip.h"
#include "foundation/scenes/LoadingScreen.h"
#include "hud/chat/UIChat.h"
#include "hud/menu/MenuWindow.h"
#include "hud/registry/UIUtils.h"
#include "net/components/Spawnable.h"
#include "tests/support/HudTest.h"
#include "tests/support/TempFolder.h"
#include "world/creatures/Monster.h"

namespace ebrin {
namespace {

/// Ids that the link never gave, for an object that a message spawns.
constexpr std::uint32_t kStrangerId = 100000;

/// Why the link refuses bytes that do not read: a message may fail so, and the client lives on.
constexpr std::string_view kRefusals[] = {"the bytes end too early",
                                          "a text is too long for the link",
                                          "a text is not UTF-8",
                                          "a number does not fit its 32-bit field",
                                          "a list operation lies outside its list",
                                          "the times are impossible",
                                          "a date lies outside the calendar",
                                          "the state is that of another template",
                                          "the object has no id or no place",
                                          "no template has the asset id"};

/// What only a broken client says, whatever a peer sends: any other exception that reached the frame loop's net or
/// the link's.
bool IsFault(Log::Level level, std::string_view line) {
    const auto isRefusal = [&](std::string_view reason) { return line.find(reason) != std::string_view::npos; };
    const bool escaped = line.starts_with("Exception in") ||
                         (line.starts_with("Dropped map message") && !line.ends_with("it has no handler"));
    return level == Log::Level::Error && escaped && std::ranges::none_of(kRefusals, isRefusal);
}

/// The village with its interface, a player in it and the windows open, as one of ours would hold them. Each input
/// meets a hero and a speaker spawned afresh, so that what it finds replays on its own.
class LiveVillage final : public HudTest {
public:
    LiveVillage() {
        Device::SetPlatform(DevicePlatform::WindowsPlayer);
        m_Packed.LoadCatalogues();
        m_Packed.LoadInterface();
        m_Packed.LoadScene("scenes/map1");
        m_PlayerTemplate = m_Packed.Get<Template>("templates/player")->Root();
        m_SpeakerTemplate = m_Packed.Get<Template>("templates/creatures/elder")->Root();
        SetNetworkTime(100);
        LoadingScreen::ResetLoadingScene();
    }

    void Meet() {
        m_Hero = SpawnHero([](Player& hero) {
            hero.m_Inventory.Add(MakeItem(20, 0, 3, eItemTypeFlags::Consumable));
            hero.Currencies().Set(0, 500);
        });
        m_Speaker = SpawnObject<Monster>(m_SpeakerTemplate, [](Monster& speaker) {
            speaker.m_Health = speaker.m_MaxHealth = 100;
            speaker.Object().SetPosition(Vec2(0.5f, 0));
        });
        m_Hero.m_Client->target = m_Speaker.m_Client;
        m_Hero.m_Server->TargetSendGossip({GeneralGossipBuild{.m_OwnerNetId = m_Speaker.m_Server->NetId()}});
        Sync();
        for (const AnyRef& window : {AnyRef(UIUtils::m_BagPanel), AnyRef(UIUtils::m_StuffPanel),
                                     AnyRef(UIUtils::m_QuestsPanel), AnyRef(UIUtils::m_UIMap)}) {
            MenuWindow(window).SetShown(true);
        }
        UIUtils::m_UIChat->OpenChatViewToMedium();
        RunFrames(1);
    }

    /// Takes away whatever the input spawned too, so that the next one meets the same world.
    void Part() {
        for (const Ref<NetworkIdentity>& identity : m_Client->Spawned().All()) {
            m_Client->Connection().Receive(PackMessage(DestroyOrder{identity->NetId()}));
        }
        Unspawn(m_Speaker.m_Server);
        Unspawn(m_Hero.m_Server);
        RunFrames(2);
    }

    /// The first byte says what the rest is, the second whom or what it is for; a call or a change of state goes
    /// around it as the link would, so that the readers of the objects' own values are reached.
    void Feed(ByteView input) {
        const std::uint8_t choice = input.size() > 1 ? input[1] : 0;
        const ByteView rest = input.subspan(std::min<std::size_t>(input.size(), 2));
        NetworkConnection& link = m_Client->Connection();
        switch (input[0] % 6) {
            case 0: return link.Receive(PackMessage(CallInvocation{CallOn(*m_Hero.m_Client, choice, rest)}));
            case 1:
                return link.Receive(
                    PackMessage(StateUpdate{m_Hero.m_Client->NetId(), StateOf(*m_Hero.m_Client, choice, rest)}));
            case 2: return link.Receive(PackMessage(CallInvocation{CallOn(*m_Speaker.m_Client, choice, rest)}));
            case 3:
                return link.Receive(
                    PackMessage(StateUpdate{m_Speaker.m_Client->NetId(), StateOf(*m_Speaker.m_Client, choice, rest)}));
            case 4: {
                const Entity& like = choice % 2 ? static_cast<Entity&>(*m_Hero.m_Client) : *m_Speaker.m_Client;
                const AssetId asset{AssetIdOf(like.Object())};
                return link.Receive(
                    PackMessage(SpawnOrder{kStrangerId, false, asset, {}, StateOf(like, choice, rest)}));
            }
            default: return link.Receive(input.subspan(1));
        }
    }

    void Frames() { RunFrames(2); }

private:
    void TestBody() override {}

    /// A call of one of the object's remote methods, picked by `choice`.
    static Invocation CallOn(const Component& target, std::uint8_t choice, ByteView arguments) {
        std::vector<std::pair<std::uint32_t, const RemoteMethod*>> calls;
        const auto parts = target.Object().GetComponents<NetworkBehaviour>();
        for (std::uint32_t index = 0; index < parts.size(); ++index) {
            for (const RemoteMethod* method : parts[index]->Methods()) {
                if (method->Kind() != RemoteKind::Command) calls.emplace_back(index, method);
            }
        }
        const auto [index, method] = calls[choice % calls.size()];
        return {target.Object().GetComponent<NetworkIdentity>()->NetId(), index, {method->Hash()}, arguments};
    }

    /// A change of one of the object's components, picked by `choice`, whose block is the bytes given.
    static Bytes StateOf(const Component& target, std::uint8_t choice, ByteView block) {
        NetworkWriter state;
        state.WritePacked(std::uint64_t{1} << choice % target.Object().GetComponents<NetworkBehaviour>().size());
        state.WriteFixed(static_cast<std::int32_t>(block.size()));
        state.WriteRaw(block);
        return {state.Written().begin(), state.Written().end()};
    }

    PackedContent m_Packed;
    Ref<SceneObject> m_SpeakerTemplate;
    Twins<Player> m_Hero;
    Twins<Monster> m_Speaker;
};

/// The village saves preferences and downloads: here, not in the player's own folder. Declared first, it outlives
/// the village.
std::unique_ptr<TempFolder> g_DataFolder;
std::unique_ptr<LiveVillage> g_Village;

}  // namespace
}  // namespace ebrin

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace ebrin;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    Audio::UseDevice(false);
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (IsFault(level, line)) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            std::abort();
        }
    });
    g_DataFolder = std::make_unique<TempFolder>();
    Folders::SetData(g_DataFolder->Path());
    g_Village = std::make_unique<LiveVillage>();
    return 0;
}

/// A message of the map server to the player's client, with the player in the village and the windows open.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ebrin;
    if (size == 0) return 0;
    g_Village->Meet();
    g_Village->Feed({data, size});
    g_Village->Frames();
    g_Village->Part();
    return 0;
}
