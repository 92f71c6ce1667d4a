// Settings of an editor: one change notice per outermost update bracket, the
// assigned-values rule for ReadOnly with its default source, copying.
#include "editors/text/textedit.h"

#include <gtest/gtest.h>

namespace {
// Counts the change notices that reach the editor.
class CountingEdit : public TcxTextEdit {
public:
    int notices = 0;

protected:
    void PropertiesChanged() override {
        ++notices;
        TcxTextEdit::PropertiesChanged();
    }
};

class ReadOnlySource : public TcxStandaloneEditDefaultValuesProvider {
public:
    bool DefaultReadOnly() const override { return true; }
};
} // namespace

TEST(EditProperties, OneNoticePerOutermostBracket) {
    CountingEdit e;
    TcxCustomTextEditProperties& p = e.Properties();
    p.setAutoSelect(false);
    EXPECT_EQ(e.notices, 1);
    p.setAutoSelect(false); // unchanged: nothing
    EXPECT_EQ(e.notices, 1);
    p.BeginUpdate();
    p.setBeepOnError(true);
    p.BeginUpdate();
    p.setMaxLength(5);
    p.EndUpdate();
    p.setCharCase(ecUpperCase);
    EXPECT_EQ(e.notices, 1);
    p.EndUpdate();
    EXPECT_EQ(e.notices, 2);
    EXPECT_EQ(e.innerEdit()->maxLength(), 5);
}

TEST(EditProperties, ReadOnlyFollowsItsSourceUntilAssigned) {
    CountingEdit e;
    TcxCustomTextEditProperties& p = e.Properties();
    ReadOnlySource source;
    p.setDefaultValuesProvider(&source);
    EXPECT_TRUE(p.ReadOnly()) << "unassigned: the source's default";
    p.setReadOnly(false);
    EXPECT_FALSE(p.ReadOnly());
    EXPECT_TRUE(p.AssignedValues().ReadOnly());
    const int before = e.notices;
    p.setReadOnly(false); // assigned and equal: nothing
    EXPECT_EQ(e.notices, before);
    p.AssignedValues().setReadOnly(false);
    EXPECT_EQ(e.notices, before + 1) << "clearing the flag announces a change";
    EXPECT_TRUE(p.ReadOnly());
    EXPECT_TRUE(e.innerEdit()->isReadOnly());
    p.setDefaultValuesProvider(nullptr);
    EXPECT_FALSE(p.ReadOnly()) << "a standalone editor is not read-only";
}

TEST(EditProperties, NegativeMaxLengthIsNoLimitAndAssignCopiesTheFlags) {
    TcxTextEdit a, b;
    a.Properties().setMaxLength(-3);
    EXPECT_EQ(a.Properties().MaxLength(), 0);
    EXPECT_TRUE(a.Properties().AssignedValues().MaxLength());
    a.Properties().setReadOnly(true);
    a.Properties().setValidateOnEnter(true);
    b.Properties().Assign(a.Properties());
    EXPECT_TRUE(b.Properties().AssignedValues().MaxLength());
    EXPECT_TRUE(b.Properties().AssignedValues().ReadOnly());
    EXPECT_TRUE(b.Properties().ReadOnly());
    EXPECT_TRUE(b.Properties().ValidateOnEnter());
}
