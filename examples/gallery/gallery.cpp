// The gallery's rows and their event lines. Covered by tests/app/gallery_test.cpp.
#include "examples/gallery/gallery.h"

#include "dates/datevalue.h"
#include "editors/date/dateedit.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

namespace gallery {
namespace {
constexpr double kStart = 39448.0;                   // 1 January 2008
constexpr double kSavedTimeValue = 39522.0 + 0.4375; // 15 March 2008 10:30
constexpr int kDateTimeWidth = 181;                  // room for a date with its time
} // namespace

QStringList rowLabels() {
    return {QStringLiteral("Date"),           QStringLiteral("Bounded"),
            QStringLiteral("Null on error"),  QStringLiteral("Today on error"),
            QStringLiteral("Saved time"),     QStringLiteral("Read only"),
            QStringLiteral("Week numbers"),   QStringLiteral("Clear key"),
            QStringLiteral("Standard"),       QStringLiteral("Flat"),
            QStringLiteral("Ultra-flat"),     QStringLiteral("Office 11"),
            QStringLiteral("Date and time"),  QStringLiteral("Classic mask"),
            QStringLiteral("Standard input"), QStringLiteral("Native look")};
}

// Gives "null" only when the value equals NullDate exactly. Otherwise the date and the time are
// both decoded from the same double, and the milliseconds are decoded but dropped from the text.
QString valueText(const TcxDateEdit& edit) {
    const double d = edit.Date();
    if (d == NullDate)
        return QStringLiteral("null");
    int y = 0, m = 0, day = 0, h = 0, min = 0, s = 0, ms = 0;
    dates::decodeDate(d, y, m, day);
    dates::decodeTime(d, h, min, s, ms);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", y, m, day, h, min, s);
}

// Rows are built in rowLabels order, each one filtered by `only`. An `only` that matches no label
// gives an empty grid, and firstEditor then stays nullptr.
GalleryWindow::GalleryWindow(const QString& only, std::function<void(const QString&)> sink,
                             QWidget* parent)
    : QWidget(parent), m_sink(std::move(sink)) {
    setWindowTitle(QStringLiteral("Date edit gallery"));
    auto* grid = new QGridLayout(this);
    for (const QString& label : rowLabels()) {
        // An empty `only` builds all sixteen rows. Because the labels are distinct, a matching
        // `only` builds exactly one.
        if (only.isEmpty() || only == label)
            addRow(label);
    }
    // Layout runs only after every row exists, so grid row i holds m_rows[i].
    for (int i = 0; i < m_rows.size(); ++i) {
        auto* caption = new QLabel(m_rows[i].first, this);
        caption->setBuddy(m_rows[i].second);
        grid->addWidget(caption, i, 0);
        grid->addWidget(m_rows[i].second, i, 1);
    }
    // With no rows nothing gets the focus, and m_first keeps its nullptr.
    if (!m_rows.isEmpty()) {
        m_first = m_rows.first().second;
        m_first->setFocus(Qt::OtherFocusReason);
    }
}

// This is a linear search that returns the first label matching exactly, so the lookup is
// case-sensitive.
TcxDateEdit* GalleryWindow::editor(const QString& label) const {
    for (const auto& row : m_rows) {
        if (row.first == label)
            return row.second;
    }
    return nullptr;
}

// Each editor is named after its label and fixed at 121 by 21. The label switches on at most one
// setting, and the "Date" row keeps every default.
void GalleryWindow::addRow(const QString& label) {
    using namespace lookandfeel;
    auto* e = new TcxDateEdit(this);
    e->setObjectName(label);
    e->setFixedSize(121, 21);
    TcxDateEditProperties& p = e->Properties();
    // Every row starts at kStart except the Saved time row.
    double start = kStart;
    if (label == "Bounded") {
        p.setMinDate(kStart);
        p.setMaxDate(39813.0); // 31 December 2008
    } else if (label == "Null on error") {
        p.setDateOnError(deNull);
    } else if (label == "Today on error") {
        p.setDateOnError(deToday);
    } else if (label == "Saved time") {
        p.setSaveTime(true);
        // This is the only start value with a time part. 0.4375 of a day is 10.5 hours, which is
        // 10:30.
        start = kSavedTimeValue;
    } else if (label == "Read only") {
        p.setReadOnly(true);
    } else if (label == "Week numbers") {
        p.setWeekNumbers(true);
        p.setYearsInMonthList(true);
    } else if (label == "Clear key") {
        p.setClearKey(QKeySequence(Qt::Key_Delete));
    } else if (label == "Standard") {
        e->Style().LookAndFeel().setKind(lfStandard);
    } else if (label == "Flat") {
        e->Style().LookAndFeel().setKind(lfFlat);
    } else if (label == "Ultra-flat") {
        e->Style().LookAndFeel().setKind(lfUltraFlat);
    } else if (label == "Office 11") {
        e->Style().LookAndFeel().setKind(lfOffice11);
    } else if (label == "Date and time") {
        p.setKind(ckDateTime);
        p.setInputKind(ikRegExpr);
        // Both date-and-time rows widen to the same kDateTimeWidth, whichever input kind they use.
        e->setFixedWidth(kDateTimeWidth);
    } else if (label == "Classic mask") {
        p.setKind(ckDateTime);
        p.setInputKind(ikMask);
        e->setFixedWidth(kDateTimeWidth);
    } else if (label == "Standard input") {
        p.setInputKind(ikStandard);
    } else if (label == "Native look") {
        e->Style().LookAndFeel().setNativeStyle(true);
    }
    // The start value is loaded, as a stored layout loads it: no events.
    e->BeginLoading();
    // setDate must stay between BeginLoading and EndLoading. Outside that bracket it would go
    // through the normal change path.
    e->setDate(start);
    e->EndLoading();

    // The lambda copies the label and the editor pointer. It tests m_sink on every call, so a
    // window built with an empty sink stays silent. valueText is read when the event fires, so
    // each line shows the value at that moment.
    auto emitLine = [this, label, e](const char* event) {
        if (m_sink)
            m_sink(label + '\t' + QLatin1String(event) + '\t' + valueText(*e));
    };
    // Handlers are attached only after the start value is loaded, so loading prints no line even
    // apart from the loading bracket.
    p.OnChange = [emitLine](TcxCustomEdit*) { emitLine("OnChange"); };
    p.OnEditValueChanged = [emitLine](TcxCustomEdit*) { emitLine("OnEditValueChanged"); };
    // An OnValidate handler takes the place of DateOnError: the rows that show
    // DateOnError print no OnValidate lines.
    if (p.DateOnError() == deNoChange) {
        p.OnValidate = [emitLine](TcxCustomEdit*, QString&, QString&, bool&) {
            emitLine("OnValidate");
        };
    }
    e->OnEditing = [emitLine](TcxCustomEdit*, bool&) { emitLine("OnEditing"); };
    e->OnEnter = [emitLine](TcxCustomEdit*) { emitLine("OnEnter"); };
    e->OnExit = [emitLine](TcxCustomEdit*) { emitLine("OnExit"); };
    // The popup notifications are Qt signals, not handler fields. Using `this` as the context
    // object drops the connections when the window goes.
    connect(e, &TcxCustomDropDownEdit::OnInitPopup, this, [emitLine] { emitLine("OnInitPopup"); });
    connect(e, &TcxCustomDropDownEdit::OnPopup, this, [emitLine] { emitLine("OnPopup"); });
    connect(e, &TcxCustomDropDownEdit::OnCloseUp, this, [emitLine] { emitLine("OnCloseUp"); });
    // The row is appended last, and the constructor lays the rows out in this order.
    m_rows.append({label, e});
}

} // namespace gallery
