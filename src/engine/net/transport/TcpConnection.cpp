/*
 * Runs one TCP connection as a chain of asynchronous steps and reports to the inbox. Each message
 * travels behind four length bytes, highest first. Connect leads to Start, after which ReadHeader
 * and ReadPayload take turns; Send queues bytes in m_Unsent and Flush empties it. Errors, timeouts
 * and a finished CloseWhenSent all end in Close.
 */
#include "engine/net/backend/TcpConnection.h"

#include <utility>

#include <asio/connect.hpp>
#include <asio/read.hpp>

#include "engine/core/Log.h"

namespace ebrin {
namespace {

// 16 MiB. Tested before a message is added, so the queue can exceed it by one message.
constexpr std::size_t kMaxUnsentBytes = 16 << 20;
constexpr std::chrono::milliseconds kPauseWhileInboxIsFull{5};

}  // namespace

TcpConnection::TcpConnection(ConnectionId id, asio::ip::tcp::socket socket, const TransportSettings& settings,
                             TransportInbox& inbox)
    : m_Id(id),
      m_Settings(settings),
      m_Inbox(inbox),
      m_Socket(std::move(socket)),
      m_Resolver(m_Socket.get_executor()),
      m_Deadline(m_Socket.get_executor()),
      m_ReadPause(m_Socket.get_executor()) {}

template <class Next>
auto TcpConnection::Then(Next next) {
    // The captured pointer keeps the connection alive while an operation is pending, which is why
    // the steps may capture a bare `this`.
    return [self = shared_from_this(), next](std::error_code error, const auto&... results) {
        if (error || self->m_Closed) return self->Close();
        next(results...);
    };
}

void TcpConnection::Connect(const std::string& host, std::uint16_t port) {
    // One deadline covers both the name lookup and the connecting; Start cancels it.
    CloseUnlessProgress();
    m_Resolver.async_resolve(host, std::to_string(port), Then([this](const auto& addresses) {
                                 asio::async_connect(m_Socket, addresses, Then([this](const auto&) { Start(); }));
                             }));
}

void TcpConnection::Start() {
    m_Deadline.cancel();
    std::error_code error;
    m_Socket.set_option(asio::ip::tcp::no_delay(m_Settings.m_NoDelay), error);
    // Flush relies on this: a full send buffer must give would_block instead of holding up the
    // thread.
    m_Socket.non_blocking(true, error);
    if (error) return Close();
    m_Inbox.Push({TransportEvent::Kind::Connected, m_Id});
    ReadHeader();
}

void TcpConnection::ReadHeader() {
    // While nothing is read, TCP itself slows the peer down. The test falls between messages, so
    // one whose header has been requested is still read to its end.
    if (m_Inbox.IsFull()) {
        m_ReadPause.expires_after(kPauseWhileInboxIsFull);
        m_ReadPause.async_wait(Then([this] { ReadHeader(); }));
    } else {
        asio::async_read(m_Socket, asio::buffer(m_Header), Then([this](std::size_t) { ReadPayload(); }));
    }
}

void TcpConnection::ReadPayload() {
    std::size_t size = 0;
    // The bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300.
    for (const std::uint8_t byte : m_Header) size = size << 8 | byte;
    // Must precede the resize, or a peer could demand any amount of memory with four bytes.
    if (size > m_Settings.m_MaxMessageSize) {
        Log::Warning("[Transport] Dropping a peer that announced a message of {} bytes", size);
        return Close();
    }
    m_Payload.resize(size);
    asio::async_read(m_Socket, asio::buffer(m_Payload), Then([this](std::size_t) {
                         m_Inbox.Push({TransportEvent::Kind::Data, m_Id, std::exchange(m_Payload, {})});
                         ReadHeader();
                     }));
}

void TcpConnection::Send(ByteView message) {
    if (m_Closed) return;
    if (m_Unsent.size() > kMaxUnsentBytes) {
        Log::Warning("[Transport] Dropping a peer that has fallen {} bytes behind", m_Unsent.size());
        return Close();
    }
    // If bytes are left over, a Flush is already waiting for the socket and will take the new ones
    // too, in order.
    const bool idle = m_Unsent.empty();
    for (const int shift : {24, 16, 8, 0}) m_Unsent.push_back(static_cast<std::uint8_t>(message.size() >> shift));
    m_Unsent.insert(m_Unsent.end(), message.begin(), message.end());
    if (idle) Flush();
}

// Writes at once rather than through the event loop, so that a last message leaves even if the owner is destroyed next.
void TcpConnection::Flush() {
    std::error_code error;
    const std::size_t written = m_Socket.write_some(asio::buffer(m_Unsent), error);
    if (error && error != asio::error::would_block) return Close();
    m_Unsent.erase(m_Unsent.begin(), m_Unsent.begin() + static_cast<std::ptrdiff_t>(written));

    if (!m_Unsent.empty()) {
        // Restarted after each write that leaves a rest, so a slow peer is dropped for standing
        // still and not for the total time.
        CloseUnlessProgress();
        // Waits for room without handing over a buffer, so Send may grow m_Unsent meanwhile.
        m_Socket.async_wait(asio::socket_base::wait_write, Then([this] { Flush(); }));
    } else if (m_Closing) {
        Close();
    } else {
        m_Deadline.cancel();
    }
}

void TcpConnection::CloseWhenSent() {
    // With bytes still unsent, the Flush that writes the last of them closes.
    m_Closing = true;
    if (m_Unsent.empty()) Close();
}

void TcpConnection::CloseUnlessProgress() {
    m_Deadline.expires_after(m_Settings.m_SendTimeout);
    // A restart or cancel ends the earlier wait with an error code, which must not count as a
    // timeout.
    m_Deadline.async_wait([self = shared_from_this()](std::error_code cancelled) {
        if (cancelled || self->m_Closed) return;
        Log::Warning("[Transport] Dropping a peer that has made no progress in {} ms",
                     self->m_Settings.m_SendTimeout.count());
        self->Close();
    });
}

void TcpConnection::Close() {
    // Stops handlers that had already succeeded but not yet run from carrying on with a closed
    // socket.
    m_Closed = true;
    std::error_code ignored;
    m_Socket.close(ignored);
    m_Resolver.cancel();
    m_Deadline.cancel();
    m_Inbox.Push({TransportEvent::Kind::Disconnected, m_Id});
}

}  // namespace ebrin
