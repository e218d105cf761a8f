/*
 * Carries a database command together with its arguments, kind, callback and result. The result
 * has to be stored before CallBack runs, since that passes on whatever m_Result holds at that
 * moment.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "dataaccess/IMySqlExecutable.h"
#include "dataaccess/sql/Command.h"

namespace ebrin {

enum class QueryType : std::uint8_t { NonQuery, Scalar, Reader, Ping };

/// A single command waiting in a server's queue. Whoever runs it sets `m_Result` and calls back.
class Query final : public IMySqlExecutable {
public:
    using ResultCallback = std::function<void(const sql::Value&)>;

    Query(QueryType type, sql::Command command, ResultCallback callback, std::vector<sql::Value> arguments)
        : m_Command(std::move(command)),
          m_CommandArgs(std::move(arguments)),
          m_CallBack(std::move(callback)),
          m_QueryType(type) {}

    bool IsQuery() const override { return true; }
    bool IsTransaction() const override { return false; }

    void CallBack() const {
        // A query may come without a callback; calling an empty std::function would throw. The
        // result goes out by reference to this object's member.
        if (m_CallBack) m_CallBack(m_Result);
    }

    sql::Command m_Command;
    // Kept beside the command: this class does not bind them to its parameters.
    std::vector<sql::Value> m_CommandArgs;
    ResultCallback m_CallBack;
    QueryType m_QueryType;
    sql::Value m_Result;
};

}  // namespace ebrin
