#pragma once

#include "engine/net/wire/NetCodec.h"
#include "engine/net/wire/StableHash.h"

// A message is a record. Its id comes from the name of its type, so renaming one changes the protocol.

namespace ebrin {

using MessageId = std::uint16_t;

template <Record Message>
constexpr MessageId kMessageId = static_cast<MessageId>(StableHash(Message::kTypeName));

template <Record Message>
Bytes PackMessage(const Message& message) {
    return NetCodec::Encode(kMessageId<Message>, message);
}

}  // namespace ebrin
