// The dataset against the real server: how bound values arrive, the size rule
// on the wire, one execution per run, rows read only when asked for, a
// statement's work all or nothing and nothing left open, and the framework's
// own errors.
#include "dbsupport.h"

#include "app/transfersettings.h"
#include "data/databaseerror.h"
#include "data/oleexception.h"

#include "testnames.h"

#include <gtest/gtest.h>

namespace {

using namespace dbtest;
using data::ParameterValue;
using data::TFieldType;

class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = app::createConnTalvonExport(
            settingsFor(server().port, server().user, server().password));
        ds = std::make_unique<data::TADODataSet>("cmdTransfer");
        ds->setConnection(conn.get());
    }
    std::unique_ptr<data::TADOConnection> conn;
    std::unique_ptr<data::TADODataSet> ds;
};

struct BindCase {
    TFieldType type;
    ParameterValue value;
    std::optional<std::string> received; // the parameter as text on the server
};

void PrintTo(const BindCase& c, std::ostream* os) {
    testnames::print(os,
                     c.received.value_or("NULL") + "_" + std::to_string(static_cast<int>(c.type)));
}

class BindingTest : public DataSetTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(BindingTest, ServerReceives) {
    ds->setFetchRows(true);
    ds->setCommandText("select cast(:v as text)");
    data::TParameter& v = ds->parameters().paramByName("v");
    v.setDataType(GetParam().type);
    v.setValue(GetParam().value);
    ds->open();
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->fieldText(0, 0), GetParam().received);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BindingTest,
    ::testing::Values(
        BindCase{TFieldType::ftDateTime, ParameterValue::date(-700000.0), "0018-06-18 00:00:00 BC"},
        BindCase{TFieldType::ftDateTime, ParameterValue::date(-693594.0), "0001-12-31 00:00:00 BC"},
        BindCase{TFieldType::ftDateTime, ParameterValue::date(-693593.0), "0001-01-01 00:00:00"},
        BindCase{TFieldType::ftDateTime, ParameterValue::date(-1.25), "1899-12-29 06:00:00"},
        BindCase{TFieldType::ftDateTime, ParameterValue::date(39519.0 + 1234.0 / 86400000.0),
                 "2008-03-12 00:00:01.234"},
        BindCase{TFieldType::ftDateTime, ParameterValue(), std::nullopt},
        BindCase{TFieldType::ftWideString,
                 ParameterValue::text("\xC8\x98"
                                      "apte \xC4\x83\xC3\xAE"
                                      "\xC3\xA2 \xF0\x9F\x98\x80"),
                 "\xC8\x98"
                 "apte \xC4\x83\xC3\xAE\xC3\xA2 \xF0\x9F\x98\x80"},
        BindCase{TFieldType::ftWideString, ParameterValue::text(""), ""},
        BindCase{TFieldType::ftWideString, ParameterValue(), std::nullopt}));

TEST_F(DataSetTest, LongerTextRaisesTheSizeAndTravelsWhole) {
    ds->setFetchRows(true);
    ds->setCommandText("select cast(:t as text)");
    data::TParameter& t = ds->parameters().paramByName("t");
    t.setDataType(TFieldType::ftWideString);
    t.setSize(8);
    t.setValue(ParameterValue::text("abcdefghijklmnopqrst"));
    EXPECT_EQ(t.size(), 20);
    ds->open();
    EXPECT_EQ(ds->fieldText(0, 0), "abcdefghijklmnopqrst");
    ds->close();
    t.setValue(ParameterValue::text("ab"));
    EXPECT_EQ(t.size(), 20);
    ds->open();
    EXPECT_EQ(ds->fieldText(0, 0), "ab");
}

class RunOnceTest : public DataSetTest, public ::testing::WithParamInterface<bool> {};

// With rows read and without: the statement runs once per run, and its work is
// visible to another session when the run returns.
TEST_P(RunOnceTest, EachRunExecutesOnceAndReleasingIsHarmless) {
    Admin admin;
    const std::string seq = uniqueName("runs");
    admin.exec("create sequence public." + seq);
    admin.exec("grant usage on sequence public." + seq + " to " + server().user);
    ds->setFetchRows(GetParam());
    ds->setCommandText("select nextval('public." + seq + "') as n");
    ds->close(); // before any run
    ds->open();
    ds->open(); // already active: nothing runs
    EXPECT_EQ(admin.scalar("select last_value from public." + seq), "1");
    EXPECT_EQ(ds->fieldName(0), "n");
    EXPECT_EQ(ds->resultRowCount(), 1);
    EXPECT_EQ(ds->recordCount(), GetParam() ? 1 : 0);
    ds->close();
    ds->close();
    EXPECT_FALSE(ds->active());
    EXPECT_EQ(ds->fieldCount(), 0);
    ds->open();
    EXPECT_EQ(admin.scalar("select last_value from public." + seq), "2");
    if (GetParam()) {
        EXPECT_EQ(ds->fieldText(0, 0), "2");
    }
}

INSTANTIATE_TEST_SUITE_P(RowsReadOrNot, RunOnceTest, ::testing::Bool());

TEST_F(DataSetTest, AllRowsAreFetchedAndTheSessionIsLeftIdle) {
    // More rows than one fetch brings, and a value longer than one read.
    ds->setFetchRows(true);
    ds->setCommandText("select g as nr, case when g = 2500 then repeat('\xC4\x83', 2500) else "
                       "'x' end as text from generate_series(1, 2500) g");
    ds->open();
    ASSERT_EQ(ds->recordCount(), 2500);
    EXPECT_EQ(ds->resultRowCount(), 2500);
    ASSERT_EQ(ds->fieldCount(), 2);
    EXPECT_EQ(ds->fieldName(0), "nr");
    EXPECT_EQ(ds->fieldName(1), "text");
    EXPECT_EQ(ds->fieldText(999, 0), "1000");
    EXPECT_EQ(ds->fieldText(1000, 0), "1001");
    EXPECT_EQ(ds->fieldText(2499, 0), "2500");
    EXPECT_EQ(ds->fieldText(2499, 1)->size(), 2500u * 2);
    Admin admin;
    EXPECT_EQ(admin.scalar("select state from pg_stat_activity where pid = " +
                           std::to_string(backendPid(*conn))),
              "idle");
}

TEST_F(DataSetTest, FailedRunKeepsTheSessionForTheNext) {
    const int pid = backendPid(*conn);
    ds->setCommandText("select 1 / 0");
    try {
        ds->open();
        FAIL() << "no error";
    } catch (const data::EOleException& e) {
        EXPECT_EQ(e.message(), "division by zero");
        EXPECT_EQ(e.sqlState(), "22012");
    }
    EXPECT_FALSE(ds->active());
    EXPECT_EQ(ds->recordCount(), 0);
    EXPECT_TRUE(conn->connected());
    EXPECT_EQ(backendPid(*conn), pid);
}

class FailureAfterRowsTest : public DataSetTest, public ::testing::WithParamInterface<bool> {};

// A statement that fails after it has produced rows: with rows read, the
// failure comes with a later batch; without, while the cursor is moved to its
// end. Either way nothing of the statement is committed.
TEST_P(FailureAfterRowsTest, FailsTheRunAndCommitsNothing) {
    Admin admin;
    const std::string name = uniqueName("rowwise");
    admin.exec("create table public." + name + "_marks (g integer)");
    admin.exec("grant insert on public." + name + "_marks to " + server().user);
    admin.exec("create function public." + name +
               "(g integer) returns integer language plpgsql as $$ begin if g = 5000 then raise "
               "exception 'Oprit la randul %', g; end if; insert into public." +
               name + "_marks values (g); return g; end $$");
    ds->setFetchRows(GetParam());
    ds->setCommandText("select public." + name + "(g) from generate_series(1, 10000) g");
    try {
        ds->open();
        FAIL() << "no error";
    } catch (const data::EOleException& e) {
        EXPECT_EQ(e.message(), "Oprit la randul 5000");
    }
    EXPECT_FALSE(ds->active());
    EXPECT_EQ(admin.scalar("select count(*) from public." + name + "_marks"), "0");
    EXPECT_EQ(admin.scalar("select state from pg_stat_activity where pid = " +
                           std::to_string(backendPid(*conn))),
              "idle");
    ds->setCommandText("select 1");
    ds->open();
    EXPECT_EQ(ds->resultRowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(RowsReadOrNot, FailureAfterRowsTest, ::testing::Bool());

struct ShapeCase {
    const char* text;
    std::vector<std::string> columns;
    long long rows;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    testnames::print(os, c.text);
}

class QueryShapeTest : public DataSetTest, public ::testing::WithParamInterface<ShapeCase> {};

// Every shape of single SELECT gives the same columns and row count whether
// its rows are read or only counted on the server, including columns named
// like the run's own names and a result without rows.
TEST_P(QueryShapeTest, ColumnsAndCountAgreeWithRowsReadOrNot) {
    for (const bool fetchRows : {true, false}) {
        SCOPED_TRACE(fetchRows);
        ds->close();
        ds->setFetchRows(fetchRows);
        ds->setCommandText(GetParam().text);
        ds->open();
        std::vector<std::string> columns;
        for (int c = 0; c < ds->fieldCount(); ++c)
            columns.push_back(ds->fieldName(c));
        EXPECT_EQ(columns, GetParam().columns);
        EXPECT_EQ(ds->resultRowCount(), GetParam().rows);
        EXPECT_EQ(ds->recordCount(), fetchRows ? GetParam().rows : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueryShapeTest,
    ::testing::Values(
        ShapeCase{"values (1, 'a'), (2, 'b'), (3, 'c')", {"column1", "column2"}, 3},
        ShapeCase{"(select 1 as a) union all (select 2) order by 1 desc limit 1", {"a"}, 1},
        ShapeCase{"select g as n, g as n, g as transtalvon_count from generate_series(1, 4) g",
                  {"n", "n", "transtalvon_count"},
                  4},
        ShapeCase{"select 'x;y' as \"transtalvon_result\" from generate_series(1, 0)",
                  {"transtalvon_result"},
                  0},
        ShapeCase{"  SELECT * FROM (VALUES (1)) AS v(one) ;  ", {"one"}, 1}));

// Several statements run as they are; the first result stands for the
// dataset, and a later statement's failure is the run's failure.
TEST_F(DataSetTest, LaterStatementFailureFailsTheRun) {
    for (const bool fetchRows : {false, true}) {
        SCOPED_TRACE(fetchRows);
        ds->setFetchRows(fetchRows);
        ds->setCommandText("select 1 as first; select 1 / 0 as second");
        try {
            ds->open();
            FAIL() << "no error";
        } catch (const data::EOleException& e) {
            EXPECT_EQ(e.message(), "division by zero");
            EXPECT_EQ(e.sqlState(), "22012");
        }
        EXPECT_FALSE(ds->active());
        ds->setCommandText("select 1 as first; select 2 as second");
        ds->open();
        EXPECT_EQ(ds->fieldName(0), "first");
        ds->close();
    }
}

// A statement that fails before any result set came is reported as itself,
// not as a command without a result set.
TEST_F(DataSetTest, FailureBeforeTheFirstResultIsTheRunsFailure) {
    ds->setCommandText("set search_path to public; select 1 / 0 as second");
    try {
        ds->open();
        FAIL() << "no error";
    } catch (const data::EOleException& e) {
        EXPECT_EQ(e.message(), "division by zero");
        EXPECT_EQ(e.sqlState(), "22012");
    }
    EXPECT_FALSE(ds->active());
}

TEST_F(DataSetTest, FrameworkErrorsNameTheDataset) {
    ds->setCommandText("");
    try {
        ds->open();
        FAIL() << "no error";
    } catch (const data::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "cmdTransfer: Missing CommandText property");
    }
    // The connection was opened before the text was looked at, and stays open.
    EXPECT_TRUE(conn->connected());
    ds->setCommandText("set search_path to public");
    try {
        ds->open();
        FAIL() << "no error";
    } catch (const data::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "cmdTransfer: CommandText does not return a result set");
    }
    EXPECT_FALSE(ds->active());
    EXPECT_TRUE(conn->connected());
}

TEST_F(DataSetTest, OwnConnectionStringWithoutAConnection) {
    data::TADODataSet own("own");
    own.setFetchRows(true);
    own.setConnectionString(conn->connectionString());
    own.setCommandText("select 'x'");
    own.open();
    EXPECT_EQ(own.fieldText(0, 0), "x");
}

} // namespace
