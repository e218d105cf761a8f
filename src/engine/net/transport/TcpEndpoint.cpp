/*
 * Owns the network thread and the connections that run on it. Calls from outside post their work
 * to m_Context, so m_Connections is touched on that thread alone and needs no lock. Ids come from
 * the inbox at once, before the connection exists, and later calls name the connection by id.
 */
#include "engine/net/backend/TcpEndpoint.h"

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>

#include "engine/core/Log.h"
#include "engine/net/backend/TcpConnection.h"

namespace ebrin {

TcpEndpoint::TcpEndpoint(const TransportSettings& settings)
    : m_Settings(settings), m_Thread([this, keepRunning = asio::make_work_guard(m_Context)] { m_Context.run(); }) {}

TcpEndpoint::~TcpEndpoint() {
    // Posted rather than called, so that work posted earlier, such as a last Send, still runs
    // first.
    asio::post(m_Context, [this] { m_Context.stop(); });
}

ConnectionId TcpEndpoint::Connect(const std::string& host, std::uint16_t port) {
    const ConnectionId id = m_Inbox.Open();
    asio::post(m_Context, [=, this] { Add(id, asio::ip::tcp::socket(m_Context))->Connect(host, port); });
    return id;
}

std::uint16_t TcpEndpoint::Listen(std::uint16_t port) {
    // Reachable from this machine only. Port 0 lets the system choose, so the real port is read
    // back; a port that cannot be bound throws.
    m_Acceptor = asio::ip::tcp::acceptor(m_Context, {asio::ip::address_v4::loopback(), port});
    port = m_Acceptor.local_endpoint().port();
    asio::post(m_Context, [this] { Accept(); });
    return port;
}

void TcpEndpoint::Disconnect(ConnectionId id) {
    m_Inbox.Abandon(id);
    asio::post(m_Context, [this, id] {
        if (const auto connection = Find(id)) connection->CloseWhenSent();
    });
}

bool TcpEndpoint::Send(ConnectionId id, ByteView message) {
    if (message.size() > m_Settings.m_MaxMessageSize) {
        Log::Error("[Transport] A message of {} bytes is too large: the limit is {}", message.size(),
                   m_Settings.m_MaxMessageSize);
        return false;
    }
    if (!m_Inbox.IsOpen(id)) return false;
    // The view only borrows the caller's bytes and the handler runs later, hence the copy. True
    // means queued, not delivered.
    asio::post(m_Context, [this, id, copy = Bytes(message.begin(), message.end())] {
        if (const auto connection = Find(id)) connection->Send(copy);
    });
    return true;
}

void TcpEndpoint::Accept() {
    m_Acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
        if (!error) Add(m_Inbox.Open(), std::move(socket))->Start();
        Accept();
    });
}

std::shared_ptr<TcpConnection> TcpEndpoint::Add(ConnectionId id, asio::ip::tcp::socket socket) {
    // Entries of finished connections are swept out here, whenever a new one is added.
    std::erase_if(m_Connections, [](const auto& entry) { return entry.second.expired(); });
    auto connection = std::make_shared<TcpConnection>(id, std::move(socket), m_Settings, m_Inbox);
    // The map holds weak pointers: a connection lives through its pending operations, so the
    // caller must start one before letting go of the result.
    m_Connections[id] = connection;
    return connection;
}

std::shared_ptr<TcpConnection> TcpEndpoint::Find(ConnectionId id) const {
    const auto found = m_Connections.find(id);
    // Null for an unknown id and for a connection that has already ended.
    return found == m_Connections.end() ? nullptr : found->second.lock();
}

}  // namespace ebrin
