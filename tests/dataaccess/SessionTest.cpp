/*
 * Drives a DalSession and its unit of work over a real connection: opening and closing, begin,
 * commit and rollback, failed statements, queries and readers. The fixture's session borrows
 * m_Link, and Gold reads through the observer, so a change shows there only after it has been
 * committed.
 */
#include <stdexcept>

#include "dataaccess/DalSession.h"
#include "dataaccess/DbHelper.h"
#include "tests/dataaccess/DatabaseTest.h"

namespace ebrin {
namespace {

class Session : public DatabaseTest {
protected:
    // Sets both heroes and returns the number of affected rows. The get waits for the statement
    // and rethrows its error here.
    std::int32_t SetGold(int gold) {
        return m_Unit.ExecuteAsync(Sql(m_Link, "UPDATE heroes SET gold = @gold", {{.m_Name = "gold", .m_Value = gold}}))
            .get();
    }

    DalSession m_Session{m_Link};
    IUnitOfWork& m_Unit = m_Session.UnitOfWork();
};

TEST_F(Session, OpensAClosedConnectionAndClosesItAtTheEnd) {
    Link link;
    {
        DalSession session(ConnectionString());
        // The shared pointer keeps the connection object alive past the session, so that its
        // closed state can be seen.
        link = session.UnitOfWork().Connection();
        EXPECT_TRUE(link->IsOpen());
        EXPECT_NE(session.UnitOfWork().Id(), m_Unit.Id());
    }
    EXPECT_FALSE(link->IsOpen());
    EXPECT_THAT([] { DalSession("Socket=/nowhere"); }, FailsWith(2002));
}

TEST_F(Session, OnlyACommitMakesChangesLast) {
    EXPECT_THROW(m_Unit.Rollback(), std::logic_error);
    m_Unit.Begin();
    EXPECT_EQ(SetGold(1), 2);
    EXPECT_EQ(Gold(), "100,100");
    m_Unit.Commit();
    EXPECT_EQ(Gold(), "1,1");
    EXPECT_THROW(m_Unit.Rollback(), std::logic_error);
    // The finished transaction can still be read after the commit, although it can no longer be
    // rolled back.
    EXPECT_TRUE(m_Unit.Transaction());

    m_Unit.Begin();
    SetGold(2);
    m_Unit.Rollback();
    EXPECT_THROW(m_Unit.Commit(), std::logic_error);

    m_Unit.Begin();
    SetGold(3);
    // Dispose must roll back even while someone else holds the transaction. The sum is read over
    // the same connection, which would see 3 + 3 = 6 if the transaction were still open, and not
    // the committed 1 + 1.
    const auto keptElsewhere = m_Unit.Transaction();
    m_Session.UnitOfWork().Dispose();
    EXPECT_EQ(Scalar(Sql(m_Link, "SELECT SUM(gold) FROM heroes")), "2");
}

TEST_F(Session, ASecondBeginFailsAndCommitsNothing) {
    m_Unit.Begin();
    SetGold(1);
    EXPECT_THROW(m_Unit.Begin(), std::logic_error);
    m_Unit.Rollback();

    // This transaction was opened behind the unit's back. A second START TRANSACTION would make
    // the server commit it silently, and Gold would read 2,2.
    Sql(m_Link, "START TRANSACTION").Execute();
    SetGold(2);
    EXPECT_THROW(m_Unit.Begin(), std::logic_error);
    EXPECT_EQ(Gold(), "100,100");
}

TEST_F(Session, AFailedStatementLeavesTheTransactionUsableUnlessTheServerAbortedIt) {
    Sql(m_Link, "CREATE PROCEDURE give_up() BEGIN ROLLBACK; SIGNAL SQLSTATE '45000'; END").Execute();
    m_Unit.Begin();
    auto duplicate = m_Unit.ExecuteAsync(Sql(m_Link, "INSERT INTO heroes VALUES (1, 0)"));
    EXPECT_THROW(duplicate.get(), sql::Error);
    EXPECT_EQ(SetGold(1), 2);

    // The procedure ends the transaction on the server before it fails. A later update would be
    // committed on its own, so the unit refuses statements and Commit until Rollback is called.
    EXPECT_THROW(Sql(m_Link, "CALL give_up()").Execute(), sql::Error);
    EXPECT_THROW(SetGold(2), std::logic_error);
    EXPECT_THROW(m_Unit.Commit(), std::logic_error);
    m_Unit.Rollback();
    EXPECT_EQ(Gold(), "100,100");
    EXPECT_EQ(SetGold(3), 2);
}

TEST_F(Session, LendsItsConnectionToQueriesButNotToCommands) {
    struct CountHeroes : IQuery<sql::Value>, ICommand<sql::Value> {
        std::future<sql::Value> QueryAsync(Link link) override {
            return std::async(Scalar, Sql(link, "SELECT COUNT(*) FROM heroes"));
        }
        std::future<sql::Value> ExecuteAsync(Link link) override { return QueryAsync(link); }
    } count;
    EXPECT_EQ(m_Unit.QueryAsync(count).get(), 2);
    // This call throws at once, while the command without a connection below reports its error
    // through the future.
    EXPECT_THAT([&] { m_Unit.ExecuteAsync(count); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("not implemented")));

    auto unconnected = m_Unit.ExecuteAsync(Sql(nullptr, "DELETE FROM heroes"));
    EXPECT_THROW(unconnected.get(), std::logic_error);
}

TEST_F(Session, AReaderBecomesRowsAndIsClosed) {
    // Two columns are called gold, and the later one wins. NULLIF turns the 1 of hero 1 into NULL
    // and leaves the 2 of hero 2.
    const std::pair<const char*, std::vector<DbHelper::Row>> cases[] = {
        {"SELECT id, gold, NULLIF(id, 1) AS gold FROM heroes ORDER BY id DESC",
         {{{"id", 2}, {"gold", 2}}, {{"id", 1}, {"gold", {}}}}},
        {"SELECT id FROM heroes WHERE id = 3", {}},
    };
    for (const auto& [text, rows] : cases) {
        sql::Reader reader = m_Unit.ExecuteReaderAsync(Sql(m_Link, text)).get();
        EXPECT_EQ(DbHelper::TableToDictionary(reader), rows);
        EXPECT_TRUE(reader.IsClosed());
    }
}

}  // namespace
}  // namespace ebrin
