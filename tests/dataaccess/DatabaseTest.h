/*
 * Gives each test a new database on the shared server, two open connections and short helpers for
 * running SQL. Tests work through m_Link, while m_Observer looks on from a connection of its own,
 * so Gold shows committed changes only.
 */
#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "dataaccess/sql/Command.h"
#include "dataaccess/sql/Connection.h"
#include "dataaccess/sql/Error.h"
#include "tests/dataaccess/DatabaseServer.h"

namespace ebrin {

/// A fresh database in which heroes 1 and 2 have 100 gold each.
class DatabaseTest : public testing::Test {
protected:
    using Link = std::shared_ptr<sql::Connection>;

    DatabaseTest() {
        // The observer starts without a database, since game may not exist yet. Replacing it drops
        // what an earlier test left, and the observer then connects again with game selected.
        Sql(m_Observer, "CREATE OR REPLACE DATABASE game").Execute();
        m_Observer = Connect();
        Sql(m_Observer, "CREATE TABLE heroes (id INT PRIMARY KEY, gold INT)").Execute();
        Sql(m_Observer, "INSERT INTO heroes VALUES (1, 100), (2, 100)").Execute();
        m_Link = Connect();
    }

    static std::string ConnectionString() { return DatabaseServer::Instance().ConnectionString() + ";Database=game"; }

    static Link Connect(const std::string& connectionString = ConnectionString()) {
        Link link = std::make_shared<sql::Connection>(connectionString);
        link->Open();
        return link;
    }

    static sql::Command Sql(const Link& link, std::string text, std::vector<sql::Parameter> parameters = {}) {
        return {std::move(text), std::move(parameters), link};
    }

    // A result without rows gives the same null value as a NULL in the first column.
    static sql::Value Scalar(const sql::Command& command) {
        sql::Reader reader = command.ExecuteReader();
        return reader.NextRow() ? reader.ColumnValue(0) : sql::Value();
    }

    /// The gold of every hero, as the rest of the world sees it.
    std::string Gold() const {
        return Scalar(Sql(m_Observer, "SELECT GROUP_CONCAT(gold ORDER BY id) FROM heroes")).ToString();
    }

    // Matches a callable, not a value: the expectation calls it and compares the number of the
    // error it throws.
    static auto FailsWith(unsigned number) {
        return testing::Throws<sql::Error>(testing::Property(&sql::Error::Number, number));
    }

    Link m_Observer = Connect(DatabaseServer::Instance().ConnectionString());
    Link m_Link;
};

}  // namespace ebrin

namespace ebrin::sql {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Value.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.IsNull() ? "NULL" : value.ToString());
}

}  // namespace ebrin::sql
