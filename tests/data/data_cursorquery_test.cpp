// Which command texts run inside a server-side cursor (data/cursorquery.h):
// single SELECT, VALUES and TABLE statements do; other statements, several
// statements, SELECT ... INTO and texts the scan cannot follow run as they are.
#include "data/cursorquery.h"

#include "testnames.h"

#include <gtest/gtest.h>

namespace {

struct CursorCase {
    const char* text;
    std::optional<std::string> query;
};

void PrintTo(const CursorCase& c, std::ostream* os) {
    testnames::print(os, c.text);
}

class CursorQueryTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorQueryTest, DeclaresOnlySingleQueries) {
    EXPECT_EQ(data::cursorQuery(GetParam().text), GetParam().query);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CursorQueryTest,
    ::testing::Values(CursorCase{"select * from o_transfer_talvon(?, ?, ?);",
                                 "select * from o_transfer_talvon(?, ?, ?)"},
                      CursorCase{"  SELECT 1 ;; \n", "SELECT 1"},
                      CursorCase{"(select 1) union (select 2)", "(select 1) union (select 2)"},
                      CursorCase{"values (1), (2)", "values (1), (2)"},
                      CursorCase{"Table export.documents", "Table export.documents"},
                      // A ";" or a word inside a literal or a quoted name is no statement end.
                      CursorCase{"select ';' as \"x;into\"", "select ';' as \"x;into\""},
                      CursorCase{"select 'it''s'", "select 'it''s'"},
                      CursorCase{"select pg_backend_pid()", "select pg_backend_pid()"},
                      CursorCase{"select intox from t", "select intox from t"},
                      // Other statements and several statements run as they are.
                      CursorCase{"insert into t values (1) returning 1", std::nullopt},
                      CursorCase{"with x as (insert into t values (1) returning 1) select * from x",
                                 std::nullopt},
                      CursorCase{"set search_path to public", std::nullopt},
                      CursorCase{"explain analyze select 1", std::nullopt},
                      CursorCase{"select 1; select 1 / 0", std::nullopt},
                      CursorCase{"select 1 into temp t", std::nullopt},
                      CursorCase{"selected", std::nullopt}, CursorCase{"", std::nullopt},
                      // What a plain scan cannot follow.
                      CursorCase{"select 1 -- ;\n", std::nullopt},
                      CursorCase{"select /* ; */ 1", std::nullopt},
                      CursorCase{"select $$;$$", std::nullopt},
                      CursorCase{"select 'open", std::nullopt}));

} // namespace
