// The message of a failed driver call: psqlODBC's decoration and the
// indentation of its lines removed, trailing blanks, control characters and
// full stops removed, then the fallbacks.
#include "data/odbc/diagnostics.h"
#include "data/odbc/odbcerror.h"
#include "data/odbc/wide.h"
#include "data/oleexception.h"

#include <sqlext.h>

#include "testnames.h"

#include <gtest/gtest.h>

namespace {

struct MessageCase {
    const char16_t* description;
    int code;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    testnames::print(os, c.message);
}

class MessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageTest, Built) {
    EXPECT_EQ(data::EOleException::buildMessage(GetParam().description, GetParam().code),
              GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageTest,
    ::testing::Values(MessageCase{u"Server gone. .\r\n..", SQL_ERROR, "Server gone"},
                      MessageCase{u"Transfer oprit (cod 7)", SQL_ERROR, "Transfer oprit (cod 7)"},
                      MessageCase{u"timeout expired\n", SQL_ERROR, "timeout expired"},
                      MessageCase{u"ends with tab\t\x01", SQL_ERROR, "ends with tab"},
                      MessageCase{u"Ol\u00e9 \u0219i \u021b", SQL_ERROR,
                                  "Ol\xC3\xA9 \xC8\x99i \xC8\x9B"},
                      MessageCase{u" . \n", SQL_ERROR,
                                  "The database driver reported a failure without a description"},
                      MessageCase{u"", SQL_INVALID_HANDLE,
                                  "The database driver was called with an invalid handle"},
                      MessageCase{u"", SQL_NEED_DATA, "OLE error 00000063"},
                      MessageCase{u"...", -5, "OLE error fffffffb"}));

TEST(ServerTextTest, DriverDecorationIsRemoved) {
    EXPECT_EQ(odbc::serverText(u"ERROR: Transfer refuzat;\nError while executing the query"),
              u"Transfer refuzat");
    EXPECT_EQ(odbc::serverText(u"FATAL: terminating connection due to administrator "
                               u"command;\nThe connection has been lost"),
              u"terminating connection due to administrator command");
    // The last summary separator counts: the server's own text may hold ";\n".
    EXPECT_EQ(odbc::serverText(u"ERROR: a;\nb;\nError while executing the query"), u"a;\nb");
    for (const char16_t* plain :
         {u"connection to server at \"127.0.0.1\", port 1 failed: Connection refused",
          u"ERROR: no summary", u"[unixODBC][Driver Manager]Data source name not found"})
        EXPECT_EQ(odbc::serverText(plain), plain);
}

struct LinesCase {
    const char16_t* driverText;
    const char16_t* shown;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
    testnames::print(os, odbc::toUtf8(c.shown));
}

class ServerLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ServerLinesTest, IndentationAndEmptyLinesGo) {
    EXPECT_EQ(odbc::serverText(GetParam().driverText), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServerLinesTest,
    ::testing::Values(
        LinesCase{u"connection to server at \"127.0.0.1\", port 1 failed: Connection "
                  u"refused\n\tIs the server running on that host and accepting TCP/IP "
                  u"connections?\n",
                  u"connection to server at \"127.0.0.1\", port 1 failed: Connection "
                  u"refused\nIs the server running on that host and accepting TCP/IP "
                  u"connections?"},
        LinesCase{u"ERROR: Transfer oprit\nDETAIL: Lipsesc 3 documente\n  din martie;\nError "
                  u"while executing the query",
                  u"Transfer oprit\nDETAIL: Lipsesc 3 documente\ndin martie"},
        LinesCase{u" \t leading\r\n\r\n\n \t \nnext", u"leading\nnext"},
        LinesCase{u"ERROR:  two blanks after the severity;\nError while executing the query",
                  u"two blanks after the severity"},
        LinesCase{u"\n\t\n", u""},
        // A session ended while the server function ran: libpq's layout, with
        // where it happened and libpq's note on the lost connection.
        LinesCase{u"FATAL:  terminating connection due to administrator command\nCONTEXT:  SQL "
                  u"statement \"SELECT pg_advisory_lock(7)\"\nPL/pgSQL function f() line 1 at "
                  u"PERFORM\nserver closed the connection unexpectedly\n\tThis probably means "
                  u"the server terminated abnormally\n\tbefore or while processing the "
                  u"request.\n;\nThe connection has been lost",
                  u"terminating connection due to administrator command"},
        LinesCase{u"ERROR:  Transfer oprit\nla 12: a:  b\nDETAIL:  Lipsesc 3\nHINT:  Reluati\n"
                  u"CONTEXT:  PL/pgSQL function f() line 2 at RAISE;\nError while executing "
                  u"the query",
                  u"Transfer oprit\nla 12: a:  b\nDETAIL:  Lipsesc 3\nHINT:  Reluati"}));

TEST(OleExceptionTest, FromDriverErrorKeepsCodeAndState) {
    const odbc::OdbcError error(
        SQL_ERROR, {{"28P01", 1, u"ERROR: Transfer refuzat. ;\nError while executing the query"},
                    {"01000", 0, u"second record"}});
    const data::EOleException e = data::EOleException::fromOdbc(error);
    EXPECT_EQ(e.message(), "Transfer refuzat");
    EXPECT_STREQ(e.what(), "Transfer refuzat");
    EXPECT_EQ(e.errorCode(), SQL_ERROR);
    EXPECT_EQ(e.sqlState(), "28P01");
    const data::EOleException bare = data::EOleException::fromOdbc(odbc::OdbcError(-7, {}));
    EXPECT_EQ(bare.message(), "OLE error fffffff9");
}

TEST(WideTextTest, RoundTripsAndReplacesInvalidSequences) {
    const std::string text = "Transfer \xC8\x99i \xF0\x9F\x98\x80";
    EXPECT_EQ(odbc::toUtf8(odbc::toUtf16(text)), text);
    EXPECT_EQ(odbc::toUtf16("a\xFF"
                            "b"),
              u"a\uFFFDb");
    EXPECT_EQ(odbc::toUtf16("\xC0\xAF"), u"\uFFFD"); // overlong "/"
    EXPECT_EQ(odbc::toUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

} // namespace
