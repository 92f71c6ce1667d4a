// The outer connection string: items, quoting and the brace quoting of driver
// values.
#include "data/connectionstring.h"
#include "data/oleexception.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using data::ConnectionItem;

TEST(ConnectionStringTest, ParsesItemsWithQuotedValues) {
    const auto items = data::parseConnectionString(
        "Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"A=1;B=\"\"x\"\"\"");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].key, "Provider");
    EXPECT_EQ(items[0].value, "MSDASQL.1");
    EXPECT_EQ(items[1].value, "False");
    EXPECT_EQ(items[2].key, "Extended Properties");
    EXPECT_EQ(items[2].value, "A=1;B=\"x\"");
    EXPECT_EQ(data::findConnectionItem(items, "extended properties").value(), "A=1;B=\"x\"");
    EXPECT_FALSE(data::findConnectionItem(items, "Password").has_value());
}

TEST(ConnectionStringTest, SingleQuotesBlanksAndEmptyItems) {
    const auto items = data::parseConnectionString(" A = 'it''s' ;; B= two words ;C=");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].value, "it's");
    EXPECT_EQ(items[1].value, "two words");
    EXPECT_EQ(items[2].value, "");
}

TEST(ConnectionStringTest, MalformedStringsAreRefused) {
    for (const char* text : {"Provider", "A=\"unclosed", "A=\"x\" tail;B=1", "=value"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(data::parseConnectionString(text), data::EOleException);
    }
}

TEST(ConnectionStringTest, QuotedValueRoundTrips) {
    const std::string inner = "DRIVER={PostgreSQL Unicode};password={a\"b}";
    const auto items =
        data::parseConnectionString("Extended Properties=" + data::quoteConnectionValue(inner));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].value, inner);
}

TEST(ConnectionStringTest, DriverValuesAreBracedOnlyWhenNeeded) {
    EXPECT_EQ(data::odbcAttributeValue("mivralot"), "mivralot");
    EXPECT_EQ(data::odbcAttributeValue("a;PORT=1"), "{a;PORT=1}");
    EXPECT_EQ(data::odbcAttributeValue("x}y{"), "{x}}y{}");
    EXPECT_EQ(data::odbcAttributeValue(" lead"), "{ lead}");
}

TEST(ConnectionStringTest, DriverNameComesOutOfItsBraces) {
    const struct {
        const char* odbc;
        std::optional<std::string> driver;
    } cases[] = {
        {"DRIVER={PostgreSQL Unicode};DATABASE=talvon_export", "PostgreSQL Unicode"},
        // Found after other items, in any case, with a braced value before it
        // that holds what would end an item.
        {"password={a;driver=x}};b};Driver={My }}Driver};PORT=1", "My }Driver"},
        {"UID=u;driver=plain", "plain"},
        {"DATABASE=x;PORT=5432", std::nullopt},
        {"DRIVER={open", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::odbcDriverName(c.odbc), c.driver) << c.odbc;
}

} // namespace
