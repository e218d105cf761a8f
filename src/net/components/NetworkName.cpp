/*
 * Carries the object's name as hand-written state: one method writes it, one applies it, and the
 * layout watches it for changes.
 */
#include "net/components/NetworkName.h"

#include "engine/net/sync/SyncLayout.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(NetworkName);

void NetworkName::WriteSyncState(NetworkWriter& writer, bool) {
    NetCodec::Write(writer, Name());
}

void NetworkName::ReadSyncState(NetworkReader& reader, bool) {
    SetName(NetCodec::Read<std::string>(reader));
}

void NetworkName::DeclareState(SyncLayout& layout) {
    layout.Watch(Name());
}

}  // namespace ebrin
