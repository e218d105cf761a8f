/*
 * Parses a score from the import's text, synthesises it and packs the encoded sound at the
 * import's path.
 */
#include "engine/audio/AudioClip.h"
#include "pack/Import.h"
#include "pack/sound/Synthesiser.h"

namespace ebrin::pack {
namespace {

void ImportScore(Import& import) {
    import.Add({.m_Path = import.AssetPath(),
                .m_Kind = AudioClip::kPackedKind,
                .m_Bytes = EncodeSound(Synthesise(Score::Parse(import.Text())))});
}

REGISTER_IMPORTER(".score", ImportScore);

}  // namespace
}  // namespace ebrin::pack
