/*
 * Runs batches of commands that succeed or fail as a whole, and checks the status, the log and the
 * gold that remain afterwards. A second connection, the rival, holds row locks so that a batch can
 * be stopped halfway, then driven into a deadlock or cut off. A batch keeps its commands after a
 * failure, so the same object can be executed again. The last test covers the callback of a queued
 * query, without a database.
 */
#include <future>
#include <stdexcept>

#include "dataaccess/Query.h"
#include "dataaccess/Transaction.h"
#include "dataaccess/sql/Transaction.h"
#include "foundation/log/TovraConsole.h"
#include "tests/dataaccess/DatabaseTest.h"
#include "tests/support/Eventually.h"

namespace ebrin {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using enum eTransactionStatus;

// Arguments are matched to this parameter list and not to the order in the text, so {1, -30} takes
// 30 gold from hero 1. The 99 is a leftover value that must not be used when an argument is
// missing.
const sql::Command kPay{"UPDATE heroes SET gold = gold + @gold WHERE id = @id",
                        {{"@id", sql::Type::Integer}, {"@gold", sql::Type::Integer, 0, 99}}};

class Batch : public DatabaseTest {
protected:
    Batch() {
        // Counts the logs that reach the console, which must be none for a quiet success.
        TovraConsole::SetSink([this](const TovraLog&) { ++m_SinkCalls; });
    }

    /// Pays hero 1, and leaves the batch waiting for hero 2, whom `rival` has locked.
    std::future<eTransactionStatus> StartAndBlockOn(const Link& rival) {
        Sql(rival, "UPDATE heroes SET gold = 200 WHERE id = 2").Execute();
        m_Batch.Add(kPay, {1, 1});
        m_Batch.Add(kPay, {2, 2});
        // Execute blocks on the locked row, so it needs a thread of its own. A deferred launch
        // would not start before get is called.
        auto status = std::async(std::launch::async, &Transaction::Execute, &m_Batch);
        const sql::Command waits = Sql(m_Observer, "SHOW GLOBAL STATUS LIKE 'Innodb_row_lock_current_waits'");
        // Waits until the server itself reports one blocked transaction. By then hero 1 has been
        // paid and his row is locked by the batch, which the callers rely on.
        EXPECT_TRUE(Eventually([&waits] {
            sql::Reader reader = waits.ExecuteReader();
            return reader.NextRow() && reader.ColumnValue(1) == "1";
        }));
        return status;
    }

    Transaction m_Batch{m_Link};
    int m_SinkCalls = 0;
};

TEST_F(Batch, CommitsQuietlyAndReportsToItsCallback) {
    std::vector<eTransactionStatus> reported;
    m_Batch.Callback();
    m_Batch.SetCallback([&reported](eTransactionStatus status) { reported.push_back(status); });
    // Execute never calls back by itself. Of the three calls to Callback, the first has no
    // receiver, and the others report Waiting and Success.
    m_Batch.Callback();
    EXPECT_EQ(m_Batch.Execute(), Success);
    EXPECT_EQ(m_Batch.m_TryCount, 1);

    m_Batch.Add(kPay, {1, -30});
    m_Batch.Add(kPay, {2, 30});
    EXPECT_EQ(m_Batch.Execute(), Success);
    m_Batch.Callback();
    EXPECT_EQ(Gold(), "70,130");
    EXPECT_THAT(reported, ElementsAre(Waiting, Success));
    EXPECT_THAT(m_Batch.m_Log.m_Message, testing::IsEmpty());
    EXPECT_EQ(m_SinkCalls, 0);
}

TEST_F(Batch, AFailingStatementLeavesNoTraceOfTheOthers) {
    m_Batch.Add(kPay, {1, 1});
    m_Batch.Add({"INSERT INTO heroes VALUES (2, 0)"}, {});
    // This variable would outlive a rollback, so finding it NULL proves that the batch stopped at
    // the failing INSERT.
    m_Batch.Add({"SET @`reached` = 1"}, {});
    EXPECT_EQ(m_Batch.Execute(), Rollback);
    EXPECT_EQ(Scalar(Sql(m_Link, "SELECT gold FROM heroes WHERE id = 1 AND @`reached` IS NULL")), 100);
    EXPECT_THAT(m_Batch.m_Log.m_Message,
                ElementsAre(StartsWith("Error on transaction : ebrin::sql::Error with message : Duplicate entry"),
                            "Stack trace : ", "Returning with code : Rollback"));
    EXPECT_EQ(m_SinkCalls, 1);
}

TEST_F(Batch, ADeadlockIsRecognisedAndASecondTrySucceeds) {
    const Link rival = Connect();
    const auto rivalWork = rival->BeginTransaction();
    // The server sacrifices the transaction that has done less.
    Sql(rival, "INSERT INTO heroes SELECT seq, NULL FROM seq_10_to_60").Execute();
    auto status = StartAndBlockOn(rival);
    // This closes the circle: the batch holds hero 1 and waits for hero 2, while the rival holds
    // hero 2 and now asks for hero 1.
    Sql(rival, "UPDATE heroes SET gold = 200 WHERE id = 1").Execute();
    EXPECT_EQ(status.get(), Deadlock);
    EXPECT_THAT(m_Batch.m_Log.m_Message, testing::Contains("Returning with code : Deadlock"));
    rivalWork->Commit();

    EXPECT_EQ(m_Batch.Execute(), Success);
    EXPECT_EQ(m_Batch.m_TryCount, 2);
    // The rival left 200 for both heroes and the second try adds 1 and 2. The rival's other heroes
    // have NULL gold, which GROUP_CONCAT skips.
    EXPECT_EQ(Gold(), "201,202");
}

TEST_F(Batch, AConnectionKilledInMidBatchIsNeverASuccess) {
    // The connection id must be fetched now, because the batch will occupy m_Link when the kill is
    // sent.
    const sql::Command kill = Sql(m_Observer, "KILL " + Scalar(Sql(m_Link, "SELECT CONNECTION_ID()")).ToString());
    const Link rival = Connect();
    const auto rivalWork = rival->BeginTransaction();
    auto status = StartAndBlockOn(rival);
    kill.Execute();
    // The rollback cannot be sent over a dead connection, so the error reaches the caller instead
    // of a status. The server undoes the payment to hero 1 on its own.
    EXPECT_THROW(status.get(), sql::Error);
    EXPECT_EQ(m_Batch.m_Status, ErrorOnRollback);
    EXPECT_EQ(m_SinkCalls, 1);
    rivalWork->Rollback();
    EXPECT_EQ(Gold(), "100,100");

    // Until the link is opened again, Execute refuses to run and leaves the old status in place.
    EXPECT_THROW(m_Batch.Execute(), std::logic_error);
    EXPECT_EQ(m_Batch.m_Status, ErrorOnRollback);
    m_Link->Open();
    EXPECT_EQ(m_Batch.Execute(), Success);
    EXPECT_EQ(Gold(), "101,102");
}

TEST_F(Batch, DebuggingLogsEveryStepAndAMissingArgumentIsNull) {
    m_Batch.m_Debug = true;
    // The argument for @gold is missing and is sent as NULL, and adding NULL makes the gold NULL.
    m_Batch.Add(kPay, {1});
    EXPECT_EQ(m_Batch.Execute(), Success);
    EXPECT_TRUE(Scalar(Sql(m_Link, "SELECT gold FROM heroes WHERE id = 1")).IsNull());
    EXPECT_THAT(m_Batch.m_Log.m_Message,
                ElementsAre("Param n°0 : 1 \n", "Starting execution of transaction.",
                            "Transaction with following request : ", "N°1 : " + kPay.m_Text + " with parameters : \n",
                            "Parameters count : 2", "    @id : 1 \n", "    @gold :  \n",
                            "Transaction was successfully commited.", "Returning with code : Success"));
    EXPECT_EQ(m_SinkCalls, 1);
}

TEST_F(Batch, RefusesSurplusArgumentsAndMisplacedCommands) {
    EXPECT_THROW(m_Batch.Add(kPay, {1, 2, 3}), std::invalid_argument);
    EXPECT_TRUE(m_Batch.m_ToExecute.empty());

    const sql::Command wipe{"DELETE FROM heroes"};
    // Place 1 is empty. Add refuses to continue such a batch, and Execute leaves no deletion
    // behind.
    Transaction withGap(m_Link, {{0, wipe}, {2, wipe}});
    EXPECT_THROW(withGap.Add(kPay, {1, 1}), std::logic_error);
    EXPECT_EQ(withGap.Execute(), Rollback);
    EXPECT_EQ(Gold(), "100,100");
}

TEST(QueuedQuery, CallsBackWithNoValueUntilItHasAResult) {
    std::vector<sql::Value> results;
    Query query(QueryType::Scalar, kPay, [&results](const sql::Value& result) { results.push_back(result); }, {});
    query.CallBack();
    query.m_Result = 7;
    query.CallBack();
    EXPECT_THAT(results, ElementsAre(sql::Value(), 7));
    // An empty callback must be tolerated.
    Query(QueryType::Ping, {}, nullptr, {}).CallBack();
}

}  // namespace
}  // namespace ebrin
