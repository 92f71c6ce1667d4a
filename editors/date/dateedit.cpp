// Date field: value interface, commit on focus loss or Enter, display in the
// locale's short date format. Covered by tests/editors_date and tests/app.
#include "editors/date/dateedit.h"

#include "editors/core/editerror.h"
#include "platform/exceptions.h"
#include "platform/locale.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace {
// Julian day number of 30 December 1899, day 0 of the date value.
constexpr qint64 kJulianDayOfZero = 2415019;
// Date values of 1 January 0001 and 31 December 9999.
constexpr double kMinDateValue = -693593.0;
constexpr double kMaxDateValue = 2958465.0;

QDate dateOf(double value) {
    return QDate::fromJulianDay(kJulianDayOfZero + qint64(std::floor(value)));
}

// Short date text by the locale's pattern letters d, M and y; other characters
// are copied, quoted text without its quotes.
QString formatShortDate(double value) {
    const QDate date = dateOf(value);
    const QString pattern = platform::currentLocale().shortDatePattern;
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c)
            ++n;
        if (c == u'\'') {
            const qsizetype end = pattern.indexOf(u'\'', i + 1);
            out += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        if (c == u'd' && n <= 2)
            out += QString::number(date.day()).rightJustified(int(n), u'0');
        else if (c == u'M' && n <= 2)
            out += QString::number(date.month()).rightJustified(int(n), u'0');
        else if (c == u'y')
            out += n <= 2 ? QString::number(date.year() % 100).rightJustified(2, u'0')
                          : QString::number(date.year()).rightJustified(4, u'0');
        else
            out += QString(n, c);
        i += n;
    }
    return out;
}

// Reads day, month and year in the order the short date pattern gives them.
// Two-digit years fall in the window ending at 2029.
bool parseShortDate(const QString& text, double& value) {
    const QString pattern = platform::currentLocale().shortDatePattern;
    QString order;
    for (QChar c : pattern) {
        const QChar l = c.toLower();
        if ((l == u'd' || l == u'm' || l == u'y') && !order.contains(l))
            order += l;
    }
    if (order.size() != 3)
        order = QStringLiteral("mdy");
    const auto parts =
        text.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return false;
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const int v = parts[i].toInt();
        if (order[i] == u'd')
            day = v;
        else if (order[i] == u'm')
            month = v;
        else {
            year = v;
            if (parts[i].size() <= 2)
                year += year <= 29 ? 2000 : 1900;
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    value = double(date.toJulianDay() - kJulianDayOfZero);
    return value >= kMinDateValue && value <= kMaxDateValue;
}
} // namespace

TcxDateEdit::TcxDateEdit(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    m_inner = new QLineEdit(this);
    m_inner->setFrame(false);
    m_inner->setTextMargins(0, 0, 1, 0);
    m_inner->installEventFilter(this);
    setFocusProxy(m_inner);
    connect(m_inner, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    resize(121, 21);
    showValue();
}

TcxDateEdit::~TcxDateEdit() = default;

void TcxDateEdit::setEditValue(const TcxEditValue& value) {
    m_editValue = value;
    showValue();
}

double TcxDateEdit::Date() const {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, TcxDateValue>)
                return v.value;
            else if constexpr (std::is_same_v<T, double>)
                return v;
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return double(v);
            else if constexpr (std::is_same_v<T, QString>) {
                double d = kNullDate;
                return parseShortDate(v, d) ? d : kNullDate;
            } else
                return kNullDate;
        },
        m_editValue);
}

void TcxDateEdit::setDate(double value) {
    if (value == kNullDate)
        setEditValue(std::monostate{});
    else
        setEditValue(TcxDateValue{value});
}

QString TcxDateEdit::text() const {
    return m_inner->text();
}

void TcxDateEdit::showValue() {
    const double d = Date();
    m_inner->setText(d == kNullDate ? QString() : formatShortDate(d));
    m_modified = false;
}

void TcxDateEdit::validateEdit() {
    if (!m_modified)
        return;
    const QString shown = m_inner->text().trimmed();
    if (shown.isEmpty()) {
        setEditValue(std::monostate{});
        return;
    }
    double d = kNullDate;
    if (!parseShortDate(shown, d))
        throw EcxEditValidationError(QStringLiteral("Invalid Date"));
    // Keep the time of day the value had: a typed date carries none.
    const double old = Date();
    const double time = old == kNullDate ? 0.0 : std::fabs(old - std::trunc(old));
    setEditValue(TcxDateValue{d + time});
}

bool TcxDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_inner && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            platform::guarded([this] { validateEdit(); });
            m_inner->selectAll();
            return true;
        }
        if (key->key() == Qt::Key_Escape && m_modified) {
            showValue();
            m_inner->selectAll();
            return true;
        }
    }
    if (watched == m_inner && event->type() == QEvent::FocusOut) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Leaving the window, or the error box of this very field taking the
        // focus, is not leaving the field.
        if (!m_errorPending && focus->reason() != Qt::PopupFocusReason &&
            focus->reason() != Qt::ActiveWindowFocusReason && !QApplication::activeModalWidget()) {
            try {
                validateEdit();
            } catch (...) {
                // The focus goes back to the field and the error is shown once
                // the focus change is over: a modal box inside a focus-out
                // handler would re-enter the focus machinery.
                QMetaObject::invokeMethod(
                    m_inner,
                    [this, error = std::current_exception()] {
                        m_errorPending = true;
                        m_inner->setFocus(Qt::OtherFocusReason);
                        m_inner->selectAll();
                        platform::handleException(error);
                        m_errorPending = false;
                    },
                    Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize TcxDateEdit::sizeHint() const {
    return {121, 21};
}

void TcxDateEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutInner();
}

void TcxDateEdit::layoutInner() {
    const int h = m_inner->fontMetrics().height();
    const QRect area = rect().adjusted(3, 2, -3, -2);
    const int top = area.top() + std::max(0, (area.height() - h) / 2);
    m_inner->setGeometry(area.left(), top, area.width() + 1, h);
}

void TcxDateEdit::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
