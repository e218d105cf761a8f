/*
 * Declares a sanction record and the process-wide maps that hold records by id and lead from a
 * player name to an account id.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "dataaccess/sql/Value.h"

namespace ebrin {

// Ban is 0, Mute 1 and Kick 2; a new entry placed before the end would renumber those after it.
enum class eSanctionType : std::int32_t { Ban, Mute, Kick };

struct AccountSanctions {
    /// By sanction id.
    static std::map<std::int32_t, AccountSanctions> m_Cache;
    static std::map<std::string, std::int32_t> m_PlayerNameToAccIdLoaded;

    std::int32_t m_Id = 0;
    std::int32_t m_AccountId = 0;
    std::string m_Reason;
    eSanctionType m_SanctionType = eSanctionType::Ban;
    sql::DateTime m_StartDate;
    sql::DateTime m_EndDate;
    std::int32_t m_GameMasterAccountId = 0;
    std::string m_ModifyReason;
};

}  // namespace ebrin
