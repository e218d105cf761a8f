/*
 * Registers the manager and hands a job's decompressed bytes to its callback, if it has one.
 */
#include "appearance/compositor/QueryDecompress.h"

#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(DecompressManager);

void QueryDecompress::CallBack() const {
    if (m_CallBack) m_CallBack(m_Decompressed);
}

}  // namespace ebrin
