#pragma once

#include <array>
#include <memory>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "engine/net/backend/TransportInbox.h"

namespace ebrin {

/// One framed socket. It lives on the sockets' thread, and is kept alive by its own pending operations.
class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    TcpConnection(ConnectionId id, asio::ip::tcp::socket socket, const TransportSettings& settings,
                  TransportInbox& inbox);

    void Connect(const std::string& host, std::uint16_t port);

    /// For a socket that is already connected.
    void Start();

    void Send(ByteView message);
    void CloseWhenSent();

private:
    /// A completion handler that goes on with `next`, or closes the connection when the operation failed.
    template <class Next>
    auto Then(Next next);

    void ReadHeader();
    void ReadPayload();
    void Flush();
    void CloseUnlessProgress();
    void Close();

    ConnectionId m_Id;
    TransportSettings m_Settings;
    TransportInbox& m_Inbox;
    asio::ip::tcp::socket m_Socket;
    asio::ip::tcp::resolver m_Resolver;
    asio::steady_timer m_Deadline;
    asio::steady_timer m_ReadPause;
    std::array<std::uint8_t, 4> m_Header{};
    Bytes m_Payload;
    Bytes m_Unsent;
    bool m_Closing = false;
    bool m_Closed = false;
};

}  // namespace ebrin
