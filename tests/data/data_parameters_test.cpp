// Parameters: lookup by name (case of a-z ignored only), the value kinds and
// the size rule that never lowers Size.
#include "data/adodataset.h"
#include "data/databaseerror.h"
#include "data/parameters.h"

#include <gtest/gtest.h>

namespace {

using data::ParameterValue;
using data::TFieldType;
using data::TParameter;

TEST(ParametersTest, LookupIgnoresCaseOfAsciiLettersOnly) {
    data::TParameters params("cmdTransfer");
    params.addParameter("data_incep");
    params.addParameter("user");
    TParameter& pas = params.addParameter("pas");
    params.addParameter("\xC3\xA9t\xC3\xA9"); // "été"
    EXPECT_EQ(&params.paramByName("PAS"), &pas);
    EXPECT_EQ(&params.paramByName("pAs"), &pas);
    EXPECT_EQ(params.findParam("\xC3\x89T\xC3\x89"), nullptr); // "ÉTÉ"
    EXPECT_NE(params.findParam("\xC3\xA9T\xC3\xA9"), nullptr);
    EXPECT_EQ(params.findParam("pa"), nullptr);
}

TEST(ParametersTest, FirstOfEqualNamesWins) {
    data::TParameters params;
    TParameter& first = params.addParameter("a");
    params.addParameter("A");
    EXPECT_EQ(&params.paramByName("a"), &first);
}

TEST(ParametersTest, UnknownNameNamesTheDataset) {
    data::TParameters params("cmdTransfer");
    params.addParameter("user");
    try {
        params.paramByName("usr");
        FAIL() << "no error";
    } catch (const data::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "cmdTransfer: Parameter 'usr' not found");
    }
    data::TParameters unnamed;
    try {
        unnamed.paramByName("x");
        FAIL() << "no error";
    } catch (const data::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "Parameter 'x' not found");
    }
}

TEST(ParameterTest, TextSizeGrowsAndNeverShrinks) {
    TParameter p("user", TFieldType::ftWideString, data::TParameterDirection::pdInput, 3);
    p.setValue(ParameterValue::text("postgres"));
    EXPECT_EQ(p.size(), 8);
    p.setValue(ParameterValue::text("abcdefghijklmnopqrst"));
    EXPECT_EQ(p.size(), 20);
    p.setValue(ParameterValue::text("ab"));
    EXPECT_EQ(p.size(), 20);
    EXPECT_EQ(p.value().asText(), u"ab");
    p.setValue(ParameterValue());
    EXPECT_EQ(p.size(), 20);
    EXPECT_TRUE(p.value().isNull());
}

TEST(ParameterTest, SizeZeroTakesTheDataSizeEvenForNull) {
    TParameter text("t", TFieldType::ftWideString);
    text.setValue(ParameterValue::text(""));
    EXPECT_EQ(text.size(), -1);
    text.setValue(ParameterValue::text("\xC8\x99i")); // "și": two characters, three bytes
    EXPECT_EQ(text.size(), 2);
}

TEST(ParameterTest, DateTimeSizeIsLeftAlone) {
    TParameter d("data_incep", TFieldType::ftDateTime);
    d.setValue(ParameterValue());
    EXPECT_EQ(d.size(), 0);
    d.setValue(ParameterValue::date(-700000.0));
    EXPECT_EQ(d.size(), 0);
    EXPECT_EQ(d.value().asDate(), -700000.0);
}

TEST(ParameterTest, KindlessParameterTakesTheValuesKind) {
    TParameter n("n");
    n.setValue(ParameterValue());
    EXPECT_EQ(n.dataType(), TFieldType::ftUnknown);
    EXPECT_EQ(n.size(), -1);
    // The kind is settled before the size rule, and a date's size does not
    // follow its value.
    TParameter d("d");
    d.setValue(ParameterValue::date(1.0));
    EXPECT_EQ(d.dataType(), TFieldType::ftDateTime);
    EXPECT_EQ(d.size(), 0);
    TParameter t("t");
    t.setValue(ParameterValue::text("abc"));
    EXPECT_EQ(t.dataType(), TFieldType::ftWideString);
    EXPECT_EQ(t.size(), 3);
}

TEST(DataSetParametersTest, CommandTextMakesTheParametersAndKeepsExistingOnes) {
    data::TADODataSet ds("cmdTransfer");
    ds.setCommandText("select f(:a, :b)");
    ASSERT_EQ(ds.parameters().count(), 2);
    ds.parameters().paramByName("b").setSize(7);
    ds.setCommandText("select f(:b, :c)");
    ASSERT_EQ(ds.parameters().count(), 2);
    EXPECT_EQ(ds.parameters()[0].name(), "b");
    EXPECT_EQ(ds.parameters()[0].size(), 7);
    EXPECT_EQ(ds.parameters()[1].name(), "c");
    EXPECT_EQ(ds.driverCommandText(), "select f(?, ?)");
    EXPECT_FALSE(ds.active());
}

TEST(DataSetParametersTest, NoConnectionAtAll) {
    data::TADODataSet ds("cmdTransfer");
    ds.setCommandText("select 1");
    try {
        ds.setActive(true);
        FAIL() << "no error";
    } catch (const data::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "Missing Connection or ConnectionString");
    }
    EXPECT_FALSE(ds.active());
    // Releasing an inactive dataset, twice, is harmless.
    ds.setActive(false);
    ds.setActive(false);
    EXPECT_FALSE(ds.active());
}

} // namespace
