#pragma once

#include <algorithm>
#include <tuple>

#include "engine/core/Signal.h"
#include "engine/net/wire/NetCodec.h"
#include "engine/net/wire/StableHash.h"

// One row in a networked component declares a remote method for both ends of the link:
//
//     COMMAND(CmdUseSkill, std::int32_t spellId, Vec2 direction);
//
// The sending end calls it, `player->CmdUseSkill(id, facing)`; the receiving end listens to it, with REMOTE_BODY,
// Listen or Subscribe. Only those places compile its codecs, so a row may name records that are merely declared.

/// From the client that owns the object to the server.
#define COMMAND(Name, ...) EBRIN_REMOTE_METHOD(Command, Name, __VA_ARGS__)
/// From the server to every observer.
#define BROADCAST_CALL(Name, ...) EBRIN_REMOTE_METHOD(Broadcast, Name, __VA_ARGS__)
/// From the server to one client: the owner of the object, or the one given to `To`.
#define TARGETED_CALL(Name, ...) EBRIN_REMOTE_METHOD(Targeted, Name, __VA_ARGS__)

#define EBRIN_REMOTE_METHOD(kind, Name, ...)                   \
    ::ebrin::Remote<#Name, void(__VA_ARGS__)> Name {           \
        { *this, ::ebrin::RemoteKind::kind, kTypeName, #Name } \
    }

/// Makes the public member `On<Name>` the body of a row. Written in the class's source file, at namespace scope.
#define REMOTE_BODY(Class, Name)                                        \
    static const ::ebrin::Subscription EBRIN_JOIN(kBody, __COUNTER__) = \
        ::ebrin::Subscribe(&Class::Name, &Class::On##Name)

namespace ebrin {

class NetworkBehaviour;
class NetworkConnection;
class RemoteMethod;
struct CallInvocation;
struct CommandInvocation;

enum class RemoteKind : std::uint8_t { Command, Broadcast, Targeted };

/// Rows kept apart from their component, which then derives from the table as well. The table names the component's
/// class as `Self` and `kTypeName`.
class RemoteTable {
public:
    explicit RemoteTable(NetworkBehaviour* component) : m_Component(*component) {}

private:
    friend class RemoteMethod;
    NetworkBehaviour& m_Component;
};

/// What the link knows of a row. It enters itself in its component, where arriving messages find it.
class RemoteMethod {
public:
    /// The addressed component and the coded arguments.
    using Listeners = Signal<NetworkBehaviour*, ByteView>;

    RemoteMethod(NetworkBehaviour& component, RemoteKind kind, std::string_view className, std::string_view name);
    RemoteMethod(RemoteTable& table, RemoteKind kind, std::string_view className, std::string_view name)
        : RemoteMethod(table.m_Component, kind, className, name) {}
    RemoteMethod(const RemoteMethod&) = delete;

    std::string_view Name() const { return m_Name; }
    std::uint32_t Hash() const { return m_Hash; }
    RemoteKind Kind() const { return m_Kind; }

    /// Hands the arguments to the listeners of this process.
    void Run(ByteView arguments) const;

    static Listeners& ListenersOf(std::uint32_t hash);

protected:
    void Send(NetworkConnection* recipient, ByteView arguments) const;

private:
    void SendCommand(const CommandInvocation& command) const;
    void SendCall(const CallInvocation& call, NetworkConnection* recipient) const;

    NetworkBehaviour& m_Component;
    std::string_view m_Name;
    std::uint32_t m_Hash;
    RemoteKind m_Kind;
};

template <std::size_t Size>
struct RemoteName {
    constexpr RemoteName(const char (&text)[Size]) { std::copy_n(text, Size, m_Text); }
    char m_Text[Size];
};

template <RemoteName Spelling, class Signature>
struct Remote;

template <RemoteName Spelling, class... Args>
struct Remote<Spelling, void(Args...)> : RemoteMethod {
    void operator()(const Args&... args) const { To(nullptr, args...); }

    void To(NetworkConnection* recipient, const Args&... args) const {
        NetworkWriter writer;
        NetCodec::Write(writer, args...);
        Send(recipient, writer.Written());
    }
};

namespace detail {

template <class Table, RemoteName Spelling, class Signature>
RemoteMethod::Listeners& ListenersOf(Remote<Spelling, Signature> Table::*) {
    return RemoteMethod::ListenersOf(MethodHash(Table::kTypeName, Spelling.m_Text));
}

/// Reads every argument before it calls `handler`, which may or may not want the addressed component first.
template <class Table, RemoteName Spelling, class... Args, class Handler, class... Owner>
auto Decoding(Remote<Spelling, void(Args...)> Table::*, Handler handler, Owner*... owner) {
    return [=](NetworkBehaviour* component, ByteView arguments) {
        using Addressed = typename Table::Self;
        [[maybe_unused]] NetworkReader reader(arguments);
        std::tuple<Args...> values{NetCodec::Read<Args>(reader)...};
        const auto call = [&](Args&... args) {
            if constexpr (std::is_invocable_v<Handler, Owner*..., Args&...>) {
                std::invoke(handler, owner..., args...);
            } else {
                std::invoke(handler, owner..., static_cast<Addressed&>(*component), args...);
            }
        };
        std::apply(call, values);
    };
}

}  // namespace detail

/// Hears a row on every object until `owner` is destroyed. `handler` is a callable or a member function of the owner;
/// it takes the row's arguments, after the addressed component if it wants that.
///
///     Listen(&Player::TargetGuildInvite, this, &UIGuildInvite::Show);
template <class Row, class Owner, class Handler>
void Listen(Row row, Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        detail::ListenersOf(row).Connect(owner, detail::Decoding(row, handler, owner));
    } else {
        detail::ListenersOf(row).Connect(owner, detail::Decoding(row, std::move(handler)));
    }
}

/// The same until the result is dropped.
template <class Row, class Handler>
[[nodiscard]] Subscription Subscribe(Row row, Handler handler) {
    return detail::ListenersOf(row).Subscribe(detail::Decoding(row, std::move(handler)));
}

}  // namespace ebrin
