/*
 * Exercises the SQL driver against the real server: how values travel, how placeholders are found,
 * how late errors surface, how connection strings are read, and how a command is tied to its
 * transaction. The statements run over m_Link or a connection made for the case, and Gold confirms
 * from outside what was really stored.
 */
#include <limits>
#include <stdexcept>

#include "dataaccess/sql/ConnectionSettings.h"
#include "dataaccess/sql/Transaction.h"
#include "tests/dataaccess/DatabaseTest.h"

namespace ebrin {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Driver = DatabaseTest;

TEST_F(Driver, ValuesComeBackAsTheyWereStored) {
    using enum sql::Type;
    // Values at the edges of their types. The two characters of \"é🐉\" take six bytes yet must fit
    // VARCHAR(2), the empty text must stay distinct from NULL, the decimal has more digits than a
    // double can hold, and the date lies before 1970. The s suffix keeps the zero bytes inside the
    // literals.
    const std::tuple<std::string, sql::Type, sql::Value> cases[] = {
        {"TEXT", Text, R"('); DROP TABLE heroes; -- "\' @value ?)"},
        {"TEXT", Text, "a\0b"s},
        {"VARCHAR(2)", Text, "é🐉"},
        {"TEXT", Text, ""},
        {"TEXT", Text, {}},
        {"LONGBLOB", Blob, "\0\xff\xfe"s + std::string(300'000, '\x80')},
        {"TINYINT", Integer, -128},
        {"INT UNSIGNED", Integer, std::numeric_limits<std::uint32_t>::max()},
        {"BIGINT", Integer, std::numeric_limits<std::int64_t>::min()},
        {"BIGINT UNSIGNED", Integer, std::numeric_limits<std::uint64_t>::max()},
        {"DOUBLE", Real, 0.1},
        {"FLOAT", Real, 1.5},
        {"DECIMAL(30, 2)", Decimal, "1234567890123456789012.34"},
        {"TIME", Text, "12:34:56"},
        {"DATETIME(6)", DateTime, std::chrono::sys_days(1969y / 12 / 31) + 23h + 59min + 1s + 5us},
    };
    for (const auto& [column, type, value] : cases) {
        Sql(m_Link, "CREATE OR REPLACE TEMPORARY TABLE cells (cell " + column + ")").Execute();
        EXPECT_EQ(Sql(m_Link, "INSERT INTO cells VALUES (@value)", {{"@value", type, 0, value}}).Execute(), 1);
        EXPECT_EQ(Scalar(Sql(m_Link, "SELECT cell FROM cells")), value) << column;
    }
}

TEST_F(Driver, FindsPlaceholdersByNameOutsideQuotesAndComments) {
    // Names match with or without the leading @ and in either case, so these two serve @ab and @a.
    const std::vector<sql::Parameter> parameters = {{.m_Name = "ab", .m_Value = "2"}, {.m_Name = "@A", .m_Value = "1"}};
    // In the first case @ab must not be read as @a followed by a b. In the third, the apostrophes
    // inside comments open no string, and @@autocommit is a server variable. In the last, two
    // dashes without a space after them start no comment, so 5 minus -2 gives 7.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT CONCAT(@a, @ab, @a)", "121"},
        {R"(SELECT CONCAT('@a''@a\'', "@ab", @a) AS `@x\`)", "@a'@a'@ab1"},
        {"SELECT /* it's @x */ CONCAT( -- it's @x\n @a, # it's @x\n @@autocommit + 0)", "11"},
        {"SELECT 5--@ab", "7"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Scalar(Sql(m_Link, text, parameters)).ToString(), expected) << text;

    EXPECT_THROW(Sql(m_Link, "UPDATE heroes SET gold = @misspelt", parameters).Execute(), std::invalid_argument);
    EXPECT_THROW(Sql(m_Link, "UPDATE heroes SET gold = ?", parameters).Execute(), std::invalid_argument);
    // In this mode a backslash is an ordinary character, so '\\' is a whole string and the @a
    // after it is a placeholder.
    Sql(m_Link, "SET sql_mode = 'NO_BACKSLASH_ESCAPES'").Execute();
    EXPECT_EQ(Scalar(Sql(m_Link, R"(SELECT CONCAT('\', @a))", parameters)), "\\1");
}

TEST_F(Driver, AProcedureThatFailsAfterItsFirstResultFails) {
    Sql(m_Link,
        "CREATE PROCEDURE recruit(hero INT) BEGIN SELECT 'hello'; SELECT 1, 2; INSERT INTO heroes VALUES (hero, 0); "
        "END")
        .Execute();
    // Hero 1 exists, so the INSERT fails with a duplicate key, but only after two results have
    // arrived. Execute must read on to the end to notice.
    EXPECT_THAT([&] { Sql(m_Link, "CALL recruit(1)").Execute(); }, FailsWith(1062));
    // Scalar takes just the first row and drops the reader, yet the INSERT behind it must still
    // happen.
    EXPECT_EQ(Scalar(Sql(m_Link, "CALL recruit(3)")), "hello");
    EXPECT_EQ(Gold(), "100,100,0");
}

TEST_F(Driver, LogsInWithAQuotedPasswordAndNeverRepeatsIt) {
    Sql(m_Link, "CREATE OR REPLACE USER keeper@`localhost` IDENTIFIED BY 'sesame; it''s=1'").Execute();
    const std::string start = " socket = " + DatabaseServer::Instance().Socket() + "; USER=keeper;";
    EXPECT_EQ(Scalar(Sql(Connect(start + "Password='sesame; it''s=1' ;"), "SELECT CURRENT_USER()")),
              "keeper@localhost");
    // This string is well formed, so it reaches the server, which denies access. The strings below
    // must fail while they are being read, and the message must not quote any part of the
    // password.
    EXPECT_THAT([&] { Connect(start + "Password=sesame"); }, FailsWith(1045));

    for (const char* rest :
         {"Password=open;sesame=1", "Password='sesame", "Password='open'sesame", "Port=65536", "Tls=sesame"}) {
        EXPECT_THAT([&] { Connect(start + rest); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::Not(testing::HasSubstr("sesame"))))
            << rest;
    }
}

TEST_F(Driver, RefusesAPlainLinkWhenTlsIsDemanded) {
    EXPECT_THAT([] { Connect(ConnectionString() + ";Tls=true"); }, FailsWith(2026));
}

TEST_F(Driver, ACommandCannotOutliveItsTransaction) {
    sql::Command command = Sql(m_Link, "UPDATE heroes SET gold = 0");
    command.m_Transaction = m_Link->BeginTransaction();
    command.m_Transaction->Rollback();
    // Without this refusal the update would run outside any transaction and last at once.
    EXPECT_THROW(command.Execute(), std::logic_error);
    EXPECT_EQ(Gold(), "100,100");
}

}  // namespace
}  // namespace ebrin
