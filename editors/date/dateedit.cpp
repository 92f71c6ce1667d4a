// Date field: value interface, commit on focus loss or Enter, display in the
// locale's short date format. Covered by tests/editors_date and tests/app.
#include "editors/date/dateedit.h"

#include "editors/date/calendarpopup.h"
#include "platform/clock.h"

#include "dates/calendars.h"
#include "dates/datetext.h"
#include "editors/core/editerror.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/popupwindowdateedit.h"
#include "editors/mask/maskeditregexprexmode.h"
#include "editors/mask/masklineeditadapter.h"
#include "lookandfeel/editorframe.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/locale.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// The drop-down button's width at the field's standard height.
constexpr int kButtonWidth = 17;
} // namespace

TcxDateEdit::TcxDateEdit(QWidget* parent) : TcxCustomPopupEdit(parent), m_dropDownDate(NullDate) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_Hover);
    m_inner = new QLineEdit(this);
    m_inner->setFrame(false);
    m_inner->setTextMargins(0, 0, 1, 0);
    setFocusProxy(m_inner);
    connect(m_inner, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    m_mask = new TcxMaskLineEditAdapter(m_inner);
    connect(m_mask, &TcxMaskLineEditAdapter::edited, this, [this] { m_modified = true; });
    // Installed after the mask's filter so that it runs first: the drop-down
    // keys (Alt+Down, Alt+Up, F4) must not reach the mask's arrow handling.
    m_inner->installEventFilter(this);
    resize(121, 21);
    applyMask();
    showValue();
    GlobalFormatController()->AddListener(this);
    DropDownProperties().ImmediateDropDown = false;
    DropDownProperties().PopupSizeable = false;
    CreateDropDownWindow();
    setPopupContentFactory([](TcxDateEdit* edit) -> QWidget* { return edit->MakePopupCalendar(); });
}

TcxPopupCalendar* TcxDateEdit::MakePopupCalendar() {
    auto* calendar = new TcxPopupCalendar;
    calendar->OwnerDate = [this] { return Date(); };
    calendar->DroppedDown = [this] { return DroppedDown(); };
    connect(calendar, &TcxPopupCalendar::closeRequested, this,
            [this](int reason) { PostCloseDropDown(TcxCloseReason(reason)); });
    connect(calendar, &TcxCustomCalendar::datePicked, this, [this](double date) {
        if (!m_settingUpCalendar)
            AcceptCalendarDate(date);
    });
    // The field keeps the keyboard focus while the calendar shows: Tab moves
    // it on, and the drop-down closes as the field loses it.
    connect(calendar, &TcxPopupCalendar::tabPressed, this,
            [this](bool backward) { focusNextPrevChild(!backward); });
    connect(this, &TcxDateEdit::popupContentSetup, calendar, [this, calendar](double dropDownDate) {
        m_settingUpCalendar = true;
        TDateTime shown = dropDownDate;
        if (shown == NullDate) {
            const platform::LocalDateTime now = platform::now();
            shown = dates::encodeDate(now.year, now.month, now.day);
        }
        calendar->setDate(DatePart(shown));
        calendar->setFont(font());
        calendar->Recalculate();
        calendar->resize(calendar->sizeHint());
        m_settingUpCalendar = false;
    });
    connect(this, &TcxCustomDropDownEdit::OnPopup, calendar,
            [calendar] { calendar->Recalculate(); });
    return calendar;
}

TcxDateEdit::~TcxDateEdit() {
    destroyDropDownWindow();
    GlobalFormatController()->RemoveListener(this);
}

TcxCustomEditPopupWindow* TcxDateEdit::newDropDownWindow() {
    return new TcxDateEditPopupWindow(this);
}

void TcxDateEdit::setPopupContent(QWidget* content) {
    if (content) {
        content->hide();
        content->setParent(PopupWindow());
    }
    setPopupControl(content);
}

void TcxDateEdit::DropDown() {
    if (!PopupControl() && m_contentFactory)
        setPopupContent(m_contentFactory(this));
    TcxCustomPopupEdit::DropDown();
}

void TcxDateEdit::ApplyDropDownSettings() {
    TcxCustomPopupEdit::ApplyDropDownSettings();
    // The date being typed counts when the field has been edited.
    m_dropDownDate = Date();
    if (m_modified && m_inner->hasFocus()) {
        TDateTime typed = NullDate;
        if (!isEmptyText(m_inner->text()) &&
            dates::dateFieldCommit(m_inner->text().trimmed(), typed))
            m_dropDownDate = typed;
        else
            m_dropDownDate = NullDate;
    }
    emit popupContentSetup(m_dropDownDate);
}

void TcxDateEdit::AcceptCalendarDate(double date) {
    m_closeReason = crAccept;
    double d = date;
    // A picked day keeps the time of day the field's date had when it opened.
    if (d != NullDate && m_dropDownDate != NullDate) {
        const double time = std::fabs(m_dropDownDate - std::trunc(m_dropDownDate));
        d = d >= 0 ? d + time : d - time;
    }
    const QString text = d == NullDate ? QString() : dates::dateFieldText(d);
    if (Date() == d && m_inner->text() == text)
        return;
    setDate(d);
    m_inner->selectAll();
}

TcxMaskEditCustomMode* TcxDateEdit::maskMode() const {
    return m_mask->mode();
}

void TcxDateEdit::applyMask() {
    // Calendars other than the Gregorian variants take their input unmasked.
    if (!IsGregorianCalendar()) {
        m_mask->setMode(nullptr);
        return;
    }
    auto mode = std::make_unique<TcxMaskEditRegExprExMode>(m_mask);
    mode->setCaseInsensitive(true);
    try {
        mode->ModeSetMask(GlobalFormatController()->RegExprDateMask());
    } catch (const EcxMaskEditError&) {
        // A generated mask that does not compile leaves the mask in force
        // (none at creation): typing stays possible and commits still check.
        return;
    }
    m_mask->setMode(std::move(mode));
}

void TcxDateEdit::FormatChanged() {
    applyMask();
    if (!m_modified)
        showValue();
}

bool TcxDateEdit::isEmptyText(const QString& text) const {
    if (text.trimmed().isEmpty())
        return true;
    return m_mask->maskInUse() && text == m_mask->mode()->EmptyMaskText();
}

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
                TDateTime d = NullDate;
                return TryTextToDate(v, d) ? d : NullDate;
            } else
                return NullDate;
        },
        m_editValue);
}

void TcxDateEdit::setDate(double value) {
    if (value == NullDate)
        setEditValue(std::monostate{});
    else
        setEditValue(TcxDateValue{value});
}

QString TcxDateEdit::text() const {
    return m_inner->text();
}

void TcxDateEdit::showValue() {
    const double d = Date();
    m_inner->setText(d == NullDate ? QString() : dates::dateFieldText(d));
    m_modified = false;
}

void TcxDateEdit::validateEdit() {
    if (!m_modified)
        return;
    const QString shown = m_inner->text().trimmed();
    if (isEmptyText(m_inner->text())) {
        setEditValue(std::monostate{});
        return;
    }
    TDateTime d = NullDate;
    if (!dates::dateFieldCommit(shown, d))
        throw EcxEditValidationError(QStringLiteral("Invalid Date"));
    setEditValue(TcxDateValue{d});
}

bool TcxDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_inner && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool consumed = false;
        platform::guarded([&] { consumed = dropDownKeyDown(key); });
        if (consumed)
            return true;
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            dropDownTab();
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
        if (focus->reason() != Qt::PopupFocusReason &&
            focus->reason() != Qt::ActiveWindowFocusReason)
            dropDownFocusLost();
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

namespace {
// The buttons sit inside the frame line with a one-pixel ring of the field's colour.
lookandfeel::TRect buttonArea(const QRect& bounds) {
    using namespace lookandfeel;
    return editorInnerRect(TRect::fromQRect(bounds), ebsUltraFlat, cxBordersAll, false, false)
        .inset(1);
}
} // namespace

lookandfeel::TRect TcxDateEdit::buttonRect() const {
    return lookandfeel::layoutEditButtons(buttonArea(rect()), {{kButtonWidth, false}})[0].bounds;
}

void TcxDateEdit::layoutInner() {
    const int h = m_inner->fontMetrics().height();
    const lookandfeel::TRect button = buttonRect();
    const QRect area = QRect(QPoint(3, 2), QPoint(button.left - 1, height() - 3));
    const int top = area.top() + std::max(0, (area.height() - h) / 2);
    m_inner->setGeometry(area.left(), top, std::max(0, area.width()), h);
}

void TcxDateEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        buttonRect().toQRect().contains(event->position().toPoint())) {
        m_inner->setFocus(Qt::MouseFocusReason);
        platform::guarded([&] { dropDownButtonPressed(event->timestamp()); });
        event->accept();
        return;
    }
    TcxCustomPopupEdit::mousePressEvent(event);
}

void TcxDateEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        update();
    TcxCustomPopupEdit::changeEvent(event);
}

void TcxDateEdit::paintEvent(QPaintEvent*) {
    using namespace lookandfeel;
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const TRect inner = buttonArea(rect());
    const EditButtonSlot slot = layoutEditButtons(inner, {{kButtonWidth, false}})[0];
    TcxEditButtonPaintState state = ebpsNormal;
    if (!isEnabled())
        state = ebpsDisabled;
    else if (DroppedDown())
        state = ebpsPressed;
    else if (underMouse())
        state = ebpsHot;
    paintUltraFlatDropDownButton(
        p, ultraFlatButtonGeometry(slot, inner, state, platform::clWindow, false, true, false),
        slot.bounds, isEnabled());
}
