#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/net/wire/Envelope.h"

namespace ebrin {

class NetworkIdentity;

/// One end of a map link, on a client or on a server. It knows nothing of sockets: its owner gives it a way out for
/// bytes and feeds it those that arrive.
class NetworkConnection : public Referent {
public:
    using Outlet = std::function<void(ByteView)>;

    explicit NetworkConnection(Outlet outlet) : m_Outlet(std::move(outlet)) {}

    template <Record Message>
    void Send(const Message& message) {
        NetworkWriter writer;
        NetCodec::Write(writer, kMessageId<Message>, message);
        m_Outlet(writer.Written());
    }

    /// Replaces any earlier handler of that message. A handler may destroy the connection.
    template <Record Message, class Handler>
    void RegisterHandler(Handler handler) {
        m_Handlers[kMessageId<Message>] =
            std::make_shared<const Reader>([handler](NetworkReader& body) { handler(NetCodec::Read<Message>(body)); });
    }

    /// A message that is unknown or unreadable, or whose handler throws, is logged, and the link stays up.
    void Receive(ByteView message);

    std::string Describe() const override;

    /// The client has loaded its scene and may be sent objects.
    bool m_IsReady = false;
    /// The player object of the client at the other end, on a server.
    Ref<NetworkIdentity> m_Player;
    /// Which of its server's maps the client is in.
    int m_Realm = 0;

private:
    using Reader = std::function<void(NetworkReader&)>;

    Outlet m_Outlet;
    // Shared, so that a handler outlives the connection that it destroys without a copy of it for every message.
    std::map<MessageId, std::shared_ptr<const Reader>> m_Handlers;
};

}  // namespace ebrin
