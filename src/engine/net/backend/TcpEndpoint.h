#pragma once

#include <map>
#include <memory>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/net/backend/TransportInbox.h"

namespace ebrin {

class TcpConnection;

/// What a client and a server have in common: a thread, its connections and their events. The public calls are for
/// the owner's thread.
class TcpEndpoint {
public:
    explicit TcpEndpoint(const TransportSettings& settings);
    ~TcpEndpoint();

    ConnectionId Connect(const std::string& host, std::uint16_t port);

    /// Gives the port that it got.
    std::uint16_t Listen(std::uint16_t port);

    void Disconnect(ConnectionId id);
    bool Send(ConnectionId id, ByteView message);
    std::vector<TransportEvent> Poll() { return m_Inbox.TakeAll(); }

private:
    void Accept();
    std::shared_ptr<TcpConnection> Add(ConnectionId id, asio::ip::tcp::socket socket);
    std::shared_ptr<TcpConnection> Find(ConnectionId id) const;

    TransportSettings m_Settings;
    TransportInbox m_Inbox;
    asio::io_context m_Context;
    asio::ip::tcp::acceptor m_Acceptor{m_Context};
    std::map<ConnectionId, std::weak_ptr<TcpConnection>> m_Connections;
    std::jthread m_Thread;
};

}  // namespace ebrin
