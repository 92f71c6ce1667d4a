// Named parameters in a command text become "?" markers in order; literals
// and doubled colons are respected.
#include "data/commandtext.h"

#include "testnames.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* driverText;
    std::vector<std::string> names;
};

// Short test names for ctest.
void PrintTo(const Case& c, std::ostream* os) {
    testnames::print(os, c.text);
}

class CommandTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandTextTest, MarkersAndNames) {
    const Case& c = GetParam();
    const data::ParsedCommandText parsed = data::parseCommandText(c.text);
    EXPECT_EQ(parsed.driverText, c.driverText);
    EXPECT_EQ(parsed.names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandTextTest,
    ::testing::Values(
        Case{"select * from o_transfer_talvon(:data_incep, :user, :pas);",
             "select * from o_transfer_talvon(?, ?, ?);",
             {"data_incep", "user", "pas"}},
        // Each of the characters that end a name.
        Case{"f(:a,:b;:c):d\r:e\n:f :g", "f(?,?;?)?\r?\n? ?", {"a", "b", "c", "d", "e", "f", "g"}},
        // Anything else belongs to the name.
        Case{"x=:a+1", "x=?", {"a+1"}},
        Case{"select ':no', \":no\", `:no`, :yes", "select ':no', \":no\", `:no`, ?", {"yes"}},
        // A quote of one kind inside a literal of another does not close it.
        Case{"select '\":no', :yes", "select '\":no', ?", {"yes"}},
        Case{"select 'it''s :no', :yes", "select 'it''s :no', ?", {"yes"}},
        Case{"select 1::int, '::' ", "select 1:int, '::' ", {}},
        Case{"select :a)", "select ?)", {"a"}}, Case{"a : b", "a : b", {}},
        Case{"ends with :", "ends with :", {}}, Case{"no markers", "no markers", {}}));

} // namespace
