/*
 * Hands the end of a transaction to its connection, which is also asked whether this one is still
 * open.
 */
#include "dataaccess/sql/Transaction.h"

#include <exception>

#include "dataaccess/sql/Connection.h"
#include "engine/core/Log.h"

namespace ebrin::sql {

void Transaction::Commit() {
    m_Connection->Commit(*this);
}

void Transaction::Rollback() {
    m_Connection->Rollback(*this);
}

void Transaction::Dispose() noexcept {
    try {
        // A transaction that was committed or rolled back before is left alone.
        if (m_Connection->IsCurrent(*this)) Rollback();
    } catch (const std::exception& failure) {
        // The destructor comes through here, so a failed rollback is logged and not thrown.
        Log::Warning("A dropped transaction ended with its connection: {}", failure.what());
    }
}

}  // namespace ebrin::sql
