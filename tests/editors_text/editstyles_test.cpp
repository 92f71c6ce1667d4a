// The editor's four styles as the real text editor paints with them: the
// defaults it reports, the style chosen by its state, the colours, font and
// border that reach the screen, and changes of a style or of the program-wide
// look repainting at once.
#include "editors/text/textedit.h"
#include "lookandfeel/lookandfeel.h"
#include "platform/syscolors.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lookandfeel;
using namespace platform;

namespace {

constexpr TColor clYellow = rgbColor(255, 255, 0);
constexpr TColor clAqua = rgbColor(0, 255, 255);
constexpr TColor clLime = rgbColor(0, 255, 0);
constexpr TColor clRed = rgbColor(255, 0, 0);

class EditStyles : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(300, 100);
        other = new QPushButton(QStringLiteral("other"), host.get());
        other->setGeometry(0, 60, 80, 25);
        edit = new TcxTextEdit(host.get());
        edit->setGeometry(10, 10, 121, 21);
        edit->setEditValue(QStringLiteral("text"));
        other->setFocus();
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    // The colour painted inside the frame, away from the text.
    QColor background() const {
        const QImage image = edit->grab().toImage();
        return image.pixelColor(edit->width() - 6, edit->height() / 2);
    }
    QColor innerBase() const { return edit->innerEdit()->palette().color(QPalette::Base); }

    std::unique_ptr<QWidget> host;
    QPushButton* other = nullptr;
    TcxTextEdit* edit = nullptr;
};

TEST_F(EditStyles, AFreshEditorReportsTheDefaultsOfEachState) {
    const TcxEditStyle& s = edit->Style();
    EXPECT_EQ(s.Color(), clWindow);
    EXPECT_EQ(s.TextColor(), s.Font().Color);
    EXPECT_EQ(s.BorderStyle(), ebsUltraFlat);
    EXPECT_TRUE(s.HotTrack());
    EXPECT_TRUE(s.TransparentBorder());
    EXPECT_EQ(s.Edges(), cxBordersAll);
    EXPECT_TRUE(s.AssignedValues().empty());
    EXPECT_EQ(edit->StyleDisabled().Color(), clBtnFace);
    EXPECT_EQ(edit->StyleDisabled().TextColor(), clBtnShadow);
    EXPECT_EQ(edit->StyleDisabled().BorderColor(), clBtnShadow);
    // The font is the one the editor has from its parent.
    EXPECT_EQ(s.Font().font, edit->font());
    EXPECT_EQ(&edit->ActiveStyle(), &edit->Style());
}

TEST_F(EditStyles, TheStateChoosesTheStyleThatPaints) {
    edit->Style().setColor(clYellow);
    edit->StyleFocused().setColor(clAqua);
    edit->StyleHot().setColor(clLime);
    const QColor yellow = colorToRgb(clYellow), aqua = colorToRgb(clAqua);
    EXPECT_EQ(background(), yellow);
    EXPECT_EQ(innerBase(), yellow);
    EXPECT_EQ(edit->StyleDisabled().Color(), clBtnFace) << "not from the normal style";

    edit->innerEdit()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(&edit->ActiveStyle(), &edit->StyleFocused());
    EXPECT_EQ(background(), aqua);
    EXPECT_EQ(innerBase(), aqua);

    // Disabled while holding the focus: the disabled style wins.
    edit->setEnabled(false);
    EXPECT_EQ(&edit->ActiveStyle(), &edit->StyleDisabled());
    EXPECT_EQ(background(), colorToRgb(clBtnFace));
    EXPECT_EQ(edit->innerEdit()->palette().color(QPalette::Disabled, QPalette::Text),
              colorToRgb(clBtnShadow));
    edit->setEnabled(true);

    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(background(), yellow);
}

TEST_F(EditStyles, TheMouseOverTheEditorPaintsWithTheHotStyleWhileHotTracking) {
    edit->StyleHot().setColor(clLime);
    QTest::mouseMove(host.get(), QPoint(200, 40));
    QTest::mouseMove(edit->innerEdit(), QPoint(5, 5));
    QApplication::processEvents();
    ASSERT_TRUE(edit->underMouse());
    EXPECT_EQ(&edit->ActiveStyle(), &edit->StyleHot());
    EXPECT_EQ(background(), colorToRgb(clLime));

    // HotTrack belongs to the normal style: turning it off on the hot one
    // turns it off for the editor.
    edit->StyleHot().setHotTrack(false);
    EXPECT_FALSE(edit->Style().HotTrack());
    EXPECT_EQ(&edit->ActiveStyle(), &edit->Style());
    EXPECT_EQ(background(), colorToRgb(clWindow));
    QTest::mouseMove(host.get(), QPoint(200, 40));
}

TEST_F(EditStyles, TextColourAndFontReachTheTextControl) {
    edit->Style().setTextColor(clRed);
    EXPECT_EQ(edit->innerEdit()->palette().color(QPalette::Text), colorToRgb(clRed));
    EXPECT_EQ(edit->StyleFocused().TextColor(), clRed);

    const int oldHeight = edit->sizeHint().height();
    TFont big = edit->Style().Font();
    big.font.setPixelSize(big.font.pixelSize() > 0 ? big.font.pixelSize() * 2 : 30);
    edit->Style().setFont(big);
    edit->Style().setTextStyle(TFontStyles{fsBold});
    EXPECT_TRUE(edit->innerEdit()->font().bold());
    EXPECT_EQ(edit->innerEdit()->font().pixelSize(), big.font.pixelSize());
    EXPECT_GT(edit->sizeHint().height(), oldHeight) << "the editor's own height follows";

    // Unassigned again, the font follows the parent's.
    edit->Style().setAssignedValues({});
    QFont parentFont = host->font();
    parentFont.setPixelSize(17);
    host->setFont(parentFont);
    EXPECT_EQ(edit->innerEdit()->font().pixelSize(), 17);
    EXPECT_FALSE(edit->innerEdit()->font().bold());
}

TEST_F(EditStyles, BorderStylesMapWhenHotTrackedAndPaint) {
    edit->Style().setBorderStyle(ebsSingle);
    edit->innerEdit()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->ActiveStyle().BorderStyle(), ebsThick);
    edit->Style().setHotTrack(false);
    EXPECT_EQ(edit->ActiveStyle().BorderStyle(), ebsSingle);

    // A single border in the style's border colour, on the edges it names.
    edit->Style().setBorderColor(clRed);
    edit->Style().setTransparentBorder(false);
    QImage image = edit->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 10), colorToRgb(clRed));
    edit->Style().setEdges(TcxBorders{bTop, bRight, bBottom});
    image = edit->grab().toImage();
    EXPECT_NE(image.pixelColor(0, 10), colorToRgb(clRed)) << "no left edge";
}

TEST_F(EditStyles, AChangeOfTheProgramWideLookRepaintsTheEditorAtOnce) {
    TcxLookAndFeel* root = TcxLookAndFeel::RootLookAndFeel();
    ASSERT_NE(root, nullptr);
    const QImage before = edit->grab().toImage();
    int paints = 0;
    struct PaintCounter : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* e) override {
            *count += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    counter.count = &paints;
    edit->installEventFilter(&counter);
    QApplication::processEvents();
    paints = 0;
    root->setKind(lfStandard);
    QApplication::processEvents();
    EXPECT_EQ(edit->Style().BorderStyle(), ebs3D);
    EXPECT_GT(paints, 0) << "repainted without any event of its own";
    EXPECT_NE(edit->grab().toImage(), before);
    root->setAssignedValues({});
    EXPECT_EQ(edit->Style().BorderStyle(), ebsUltraFlat);
    edit->removeEventFilter(&counter);
}

} // namespace
