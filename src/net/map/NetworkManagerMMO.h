#pragma once

#include "engine/core/Signal.h"
#include "engine/net/NetworkManager.h"

namespace ebrin {

class FeedbackPlayer;
class Player;
class ScriptableSummonList;

/// A start position that is meant for one class of character.
class ClassStartPosition {
public:
    virtual bool IsForClass(std::uint8_t classIndex) const = 0;

protected:
    ~ClassStartPosition() = default;
};

/// The game's side of the map link: what may be spawned, the login on a map server, and the loss of the link.
class NetworkManagerMMO : public NetworkManager {
public:
    COMPONENT(NetworkManagerMMO, NetworkManager, m_SummonList, m_CompiledSpells, m_ClientSpriteSkinList,
              m_ClientSpriteWeaponList, m_CompiledScriptablePortrait, m_CompressedSwapColors, m_DamageFeedbackDamage,
              m_DamageFeedbackHeal, m_DamageFeedbackCrit, m_DamageFeedbackDamagePlayer)

    static void LoadSpawnableObjects(const std::vector<Ref<SceneObject>>& objects);
    static void UnloadSpawnableObjects(const std::vector<Ref<SceneObject>>& objects);
    static void AddObjectToSummonList(SceneObject& object);

    /// Registers the summon list's templates, and notes the player's among them.
    void FillSpawnableList();

    template <class P = Player>
    Ref<P> GetPlayerPrefab() {
        const Ref<SceneObject> object = PlayerTemplate();
        return object ? object->GetComponent<P>() : nullptr;
    }

    static Ref<NetworkStartPosition> GetStartPositionFor(std::uint8_t classIndex);

    /// Where the next StartClient goes.
    void AssignServer(std::string address, std::uint16_t port, std::string token, std::int32_t mapId);

    /// The client is active and has not yet declared itself ready.
    bool IsConnecting() const;

    /// Closes the world's windows, while the player can still tell its server, and stops the client.
    void LeaveWorld();

    /// Tells the player, and takes the lobby link down too, which leads back to the login window.
    void OnClientDisconnect() override;

    /// How a catalogue receives those of the manager's own assets that are of its class, at every connection.
    template <class T, class Add>
    [[nodiscard]] static Subscription TopUp(Add add) {
        return CatalogueEntryOffered().Subscribe([add](const AssetRef<Asset>& asset) {
            if (const AssetRef<T> entry = std::dynamic_pointer_cast<T>(asset)) add(entry);
        });
    }

    /// For the sprite compositor, which starts with a connection and is drained once a frame.
    static inline Signal<> m_OnConnected;
    static inline Signal<> m_OnFrame;

    void OnStart() override { m_singleton = this; }
    void OnUpdate() override { m_OnFrame.Emit(); }
    void OnQuit() override;

    static inline Ref<NetworkManagerMMO> m_singleton;
    /// -1 until a map server is assigned.
    static inline std::int32_t m_MapID = -1;

    /// The link was lost or the account kicked. The lobby manager clears it.
    bool m_HasBeenDisconnected = false;

    OptionalRef<FeedbackPlayer> m_DamageFeedbackDamage;
    OptionalRef<FeedbackPlayer> m_DamageFeedbackHeal;
    OptionalRef<FeedbackPlayer> m_DamageFeedbackCrit;
    OptionalRef<FeedbackPlayer> m_DamageFeedbackDamagePlayer;

private:
    using Assets = std::vector<AssetRef<Asset>>;

    static Signal<AssetRef<Asset>>& CatalogueEntryOffered();

    void OnClientConnect(NetworkClient& client) override;
    void OnClientSceneChanged() override;
    void TopUpCatalogues() const;
    Ref<SceneObject> PlayerTemplate();

    std::string m_ClientToken;
    Ref<SceneObject> m_PlayerPrefab;

    /// When it is not set, the list that was loaded at start-up serves.
    AssetRef<ScriptableSummonList> m_SummonList;
    Assets m_CompiledSpells;
    Assets m_ClientSpriteSkinList;
    Assets m_ClientSpriteWeaponList;
    Assets m_CompiledScriptablePortrait;
    Assets m_CompressedSwapColors;
};

}  // namespace ebrin
