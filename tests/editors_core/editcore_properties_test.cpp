// Settings of an editor: one change notice per outermost update bracket, the
// assigned-values rule for ReadOnly with its default source, copying, and a
// shared settings holder assigned through RepositoryItem (active settings,
// event order, OnValidate order, editors and holders going away).
#include "editcore_fixture.h"
#include "editors/core/editrepository.h"
#include "editors/text/textedit.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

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

TEST_F(EditorInWindow, RepositoryItemSettingsAreActiveAndItsEventsFireAfterTheEditorsOwn) {
    TcxEditRepositoryItem item(std::make_unique<TcxCustomTextEditProperties>());
    auto& shared = static_cast<TcxCustomTextEditProperties&>(item.Properties());
    shared.setMaxLength(3);
    edit->setRepositoryItem(&item);
    EXPECT_EQ(edit->RepositoryItem(), &item);
    EXPECT_EQ(&edit->ActiveProperties(), &item.Properties());
    EXPECT_EQ(inner()->maxLength(), 3) << "the holder's settings are in force";
    EXPECT_EQ(item.Editors(), std::vector<TcxCustomEdit*>{edit});
    shared.setMaxLength(5);
    EXPECT_EQ(inner()->maxLength(), 5) << "a change of the holder reaches its editors";

    std::vector<std::string> fired;
    TcxCustomEditProperties& own = edit->Properties();
    own.OnChange = [&](TcxCustomEdit*) { fired.push_back("own change"); };
    own.OnEditValueChanged = [&](TcxCustomEdit*) { fired.push_back("own value"); };
    shared.OnChange = [&](TcxCustomEdit*) { fired.push_back("holder change"); };
    shared.OnEditValueChanged = [&](TcxCustomEdit*) { fired.push_back("holder value"); };
    own.OnValidate = [&](TcxCustomEdit*, QString&, QString& errorText, bool& error) {
        fired.push_back("own validate: " + errorText.toStdString());
        errorText = QStringLiteral("own text");
        error = true;
    };
    shared.OnValidate = [&](TcxCustomEdit*, QString& displayValue, QString& errorText, bool&) {
        fired.push_back("holder validate: " + errorText.toStdString());
        displayValue = QStringLiteral("ok");
    };

    tabIn();
    QTest::keyClicks(inner(), QStringLiteral("abcdefg"));
    EXPECT_EQ(inner()->text(), "abcde") << "typing stops at the holder's MaxLength";
    EXPECT_FALSE(edit->VerifyEdit(false));
    ASSERT_GE(fired.size(), 4u);
    // Every event pairs the editor's own handler with the holder's, own first.
    std::vector<std::string> validates;
    for (size_t i = 0; i < fired.size(); ++i) {
        const std::string& f = fired[i];
        if (f.rfind("own validate", 0) == 0 || f.rfind("holder validate", 0) == 0) {
            validates.push_back(f);
            continue;
        }
        if (f.rfind("own ", 0) == 0) {
            ASSERT_LT(i + 1, fired.size()) << f;
            EXPECT_EQ(fired[i + 1], "holder " + f.substr(4)) << "after " << f;
            ++i;
        } else {
            ADD_FAILURE() << f << " fired without the editor's own handler before it";
        }
    }
    EXPECT_EQ(validates, (std::vector<std::string>{
                             "own validate: Invalid input value. Use escape key to abandon changes",
                             "holder validate: own text"}));

    // Settings of another class do not fit the editor.
    TcxEditRepositoryItem other(std::make_unique<TcxCustomEditProperties>());
    EXPECT_THROW(edit->setRepositoryItem(&other), std::invalid_argument);
    EXPECT_EQ(edit->RepositoryItem(), &item);
    EXPECT_TRUE(other.Editors().empty());
}

TEST_F(EditorInWindow, RepositoryItemAndItsEditorsForgetEachOtherWhenOneGoes) {
    auto item =
        std::make_unique<TcxEditRepositoryItem>(std::make_unique<TcxCustomTextEditProperties>());
    static_cast<TcxCustomTextEditProperties&>(item->Properties()).setMaxLength(4);
    auto* second = new TcxTextEdit(host.get());
    edit->setRepositoryItem(item.get());
    second->setRepositoryItem(item.get());
    EXPECT_EQ(item->Editors(), (std::vector<TcxCustomEdit*>{edit, second}));
    delete second;
    EXPECT_EQ(item->Editors(), std::vector<TcxCustomEdit*>{edit})
        << "a destroyed editor is forgotten";
    // A change after that reaches only the living editor.
    static_cast<TcxCustomTextEditProperties&>(item->Properties()).setMaxLength(6);
    EXPECT_EQ(inner()->maxLength(), 6);

    item.reset();
    EXPECT_EQ(edit->RepositoryItem(), nullptr);
    EXPECT_EQ(&edit->ActiveProperties(), &edit->Properties()) << "back to its own settings";
    EXPECT_EQ(inner()->maxLength(), 32767) << "its own settings set no limit";
}
