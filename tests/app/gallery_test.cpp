// The gallery window: its rows and their settings, --only, and the event
// lines a typed commit, a refusal and each DateOnError print.
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/dateedit.h"
#include "examples/gallery/gallery.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/locale.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = platform::currentLocale();
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu("ro_RO"));
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
        platform::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                errors << QString::fromUtf8(x.what());
            }
        });
    }
    void TearDown() override {
        platform::setExceptionHandler({});
        platform::setClock({});
        platform::setCurrentLocale(saved);
    }
    // Types into the only row shown and leaves it with Tab.
    QStringList typeAndLeave(const QString& label, const QString& keys) {
        QStringList lines;
        gallery::GalleryWindow w(label, [&](const QString& line) { lines << line; });
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TcxDateEdit* e = w.editor(label);
        EXPECT_NE(e, nullptr);
        EXPECT_TRUE(e->innerEdit()->hasFocus()) << "the row has the focus";
        QTest::keyClicks(e->innerEdit(), keys);
        QTest::keyClick(e->innerEdit(), Qt::Key_Return);
        QApplication::processEvents();
        return lines;
    }
    platform::LocaleSettings saved;
    QStringList errors;
};
} // namespace

TEST_F(GalleryTest, RowsStartAtTheirValuesWithTheirSettings) {
    gallery::GalleryWindow w({}, {});
    EXPECT_EQ(w.windowTitle(), "Date edit gallery");
    for (const QString& label : gallery::rowLabels()) {
        TcxDateEdit* e = w.editor(label);
        ASSERT_NE(e, nullptr) << label.toStdString();
        EXPECT_EQ(gallery::valueText(*e),
                  label == "Saved time" ? "2008-03-15T10:30:00" : "2008-01-01T00:00:00")
            << label.toStdString();
    }
    EXPECT_EQ(w.editor("Null on error")->Properties().DateOnError(), deNull);
    EXPECT_EQ(w.editor("Today on error")->Properties().DateOnError(), deToday);
    EXPECT_TRUE(w.editor("Read only")->Properties().ReadOnly());
    EXPECT_TRUE(w.editor("Bounded")->Properties().MinDateActive());
    EXPECT_EQ(w.editor("Office 11")->Style().LookAndFeel().Kind(), lookandfeel::lfOffice11);
    EXPECT_EQ(w.editor("Date and time")->Properties().Kind(), ckDateTime);
    EXPECT_EQ(w.editor("Date and time")->Properties().InputKind(), ikRegExpr);
    EXPECT_EQ(w.editor("Classic mask")->Properties().Kind(), ckDateTime);
    EXPECT_EQ(w.editor("Classic mask")->Properties().InputKind(), ikMask);
    EXPECT_EQ(w.editor("Standard input")->Properties().Kind(), ckDate);
    EXPECT_EQ(w.editor("Standard input")->Properties().InputKind(), ikStandard);
    EXPECT_FALSE(w.editor("Standard input")->Properties().IsMasked());
    EXPECT_TRUE(w.editor("Native look")->Style().LookAndFeel().NativeStyle());
    EXPECT_FALSE(w.editor("Date")->Style().LookAndFeel().NativeStyle());
    gallery::GalleryWindow one(QStringLiteral("Flat"), {});
    EXPECT_EQ(one.editor("Date"), nullptr);
    EXPECT_NE(one.editor("Flat"), nullptr);
}

TEST_F(GalleryTest, EventLinesOfCommitsAndRefusals) {
    struct Row {
        const char* label;
        const char* keys;
        const char* line; // a line that must be printed
        const char* error;
    } rows[] = {
        {"Date", "15032008", "Date\tOnEditValueChanged\t2008-03-15T00:00:00", ""},
        {"Null on error", "120", "Null on error\tOnEditValueChanged\tnull", ""},
        {"Today on error", "120", "Today on error\tOnEditValueChanged\t2008-03-12T00:00:00", ""},
        {"Bounded", "15032009", "Bounded\tOnValidate\t2008-01-01T00:00:00", "Value out of bounds"},
        {"Date", "3102", "Date\tOnValidate\t2008-01-01T00:00:00", "Invalid Date"},
        // The regular-expression mask completes the separators; the seconds
        // may be left out.
        {"Date and time", "13122026 1030", "Date and time\tOnEditValueChanged\t2026-12-13T10:30:00",
         ""},
        // The classic mask: digits over a full date and time, seconds at zero.
        {"Classic mask", "131220261030", "Classic mask\tOnEditValueChanged\t2026-12-13T10:30:00",
         ""},
        // No mask: the locale's conversion reads what it can.
        {"Standard input", "15 3 2008", "Standard input\tOnEditValueChanged\t2008-03-15T00:00:00",
         ""},
        {"Standard input", "abc", "Standard input\tOnValidate\t2008-01-01T00:00:00",
         "Invalid Date"},
    };
    for (const Row& r : rows) {
        errors.clear();
        const QStringList lines = typeAndLeave(r.label, r.keys);
        EXPECT_TRUE(lines.contains(QString(r.label) + "\tOnEditing\t2008-01-01T00:00:00"))
            << r.label;
        EXPECT_TRUE(lines.contains(r.line)) << r.label << "\n" << lines.join('\n').toStdString();
        EXPECT_EQ(errors.join('|').toStdString(), r.error) << r.label;
        if (*r.error) {
            for (const QString& line : lines)
                EXPECT_FALSE(line.contains("OnEditValueChanged")) << r.label;
        }
    }
}
