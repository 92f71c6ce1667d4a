// The drop-down frame: opening, closing with a reason, and the events.
// Covered by tests/editors_date/dropdown_edit_test.cpp.
#include "editors/date/dropdownedit.h"

#include "editors/date/dropdownaccessible.h"
#include "editors/date/popupwindowedit.h"
#include "lookandfeel/nativepaint.h"

#include "platform/exceptions.h"
#include "platform/textmetrics.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

// Delegates with a plain drop-down properties object; derived editors pass their own through the
// protected constructor.
TcxCustomDropDownEdit::TcxCustomDropDownEdit(QWidget* parent)
    : TcxCustomDropDownEdit(parent, std::make_unique<TcxCustomDropDownEditProperties>()) {}

TcxCustomDropDownEdit::TcxCustomDropDownEdit(
    QWidget* parent, std::unique_ptr<TcxCustomDropDownEditProperties> properties)
    : TcxCustomMaskEdit(parent, std::move(properties)) {
    // Tracking delivers mouse moves with no button held, so the button's hot state follows the
    // pointer.
    setMouseTracking(true);
    LayoutInner();
    // The function-local static runs installFactory once per process, on the first drop-down
    // editor constructed; the comma expression only turns the call into a bool.
    static const bool accessible =
        (QAccessible::installFactory(&dropdown_accessible::factory), true);
    Q_UNUSED(accessible);
    // Both the show and the close-up signal go to the same notifier, which reads DroppedDown to
    // tell which one happened.
    connect(this, &TcxCustomDropDownEdit::OnPopup, this,
            [this] { dropdown_accessible::notifyExpandedChanged(this); });
    connect(this, &TcxCustomDropDownEdit::OnCloseUp, this,
            [this] { dropdown_accessible::notifyExpandedChanged(this); });
    // The popup look follows the editor's look as its master, and any change to it lays a shown
    // drop-down out again.
    m_popupLookAndFeel.setMaster(&Style().LookAndFeel());
    m_popupLookAndFeel.OnChanged = [this](lookandfeel::TcxLookAndFeel*, auto) {
        dropDownSettingsChanged();
    };
}

lookandfeel::TcxEditPopupBorderStyle TcxCustomDropDownEdit::popupBorderStyle() const {
    using namespace lookandfeel;
    // The editor's own popup border wins unless it is epbsDefault; only then is the border derived
    // from the field's border style.
    if (const TcxEditPopupBorderStyle own = Style().PopupBorderStyle(); own != epbsDefault)
        return own;
    // A standalone editor with a border: a flat or borderless field gets the
    // raised flat edge, every other border the one-pixel frame.
    switch (Style().BorderStyle()) {
    case ebsNone:
    case ebsFlat:
        return epbsFlat;
    default:
        return epbsSingle;
    }
}

void TcxCustomDropDownEdit::PropertiesChanged() {
    TcxCustomMaskEdit::PropertiesChanged();
    dropDownSettingsChanged();
}

void TcxCustomDropDownEdit::dropDownSettingsChanged() {
    // A closed drop-down is left alone; the next DropDown lays it out from the current settings
    // anyway.
    if (DroppedDown())
        platform::guarded([this] { LayoutDropDownWindow(); });
}

lookandfeel::TRect TcxCustomDropDownEdit::buttonRect() const {
    return buttonSlot().bounds;
}

lookandfeel::EditButtonSlot TcxCustomDropDownEdit::buttonSlot() const {
    // Right to left the button sits at the left, where the text ends.
    // The button sits in the inner rectangle, inside the frame line.
    return lookandfeel::layoutEditButtons(InnerRect(), {{ButtonWidth(), isRightToLeft()}})[0];
}

lookandfeel::TcxEditButtonPaintState TcxCustomDropDownEdit::buttonState() const {
    using namespace lookandfeel;
    if (!isEnabled())
        return ebpsDisabled;
    // Pressed needs the left button held, the pointer over the button and the window closed; while
    // the window shows, a held button paints only as hot.
    if (m_buttonDown && m_overButton && !DroppedDown())
        return ebpsPressed;
    if (m_overButton)
        return ebpsHot;
    return ebpsNormal;
}

int TcxCustomDropDownEdit::ButtonWidth() const {
    // The platform's scroll-bar metric. Qt's styles keep theirs at one size
    // whatever the font, so it grows with the text beyond the classic
    // proportion: 17 pixels for a 13-pixel line of text.
    const int metric = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Example: a 26-pixel text height gives mulDiv(26, 17, 13) = 34, so the width is the larger of
    // the style metric and 34.
    return std::max(metric, platform::mulDiv(TextHeight(), 17, 13));
}

// The text stops before the button: left to right it ends two pixels before the button's left
// edge, right to left it starts one pixel past the button's right edge.
QRect TcxCustomDropDownEdit::TextAreaRect() const {
    const lookandfeel::TRect button = buttonRect();
    if (isRightToLeft())
        return QRect(QPoint(button.right + 1, kTextOffsetTop),
                     QPoint(width() - 1 - kTextOffsetLeft, height() - 1 - kTextOffsetBottom));
    return QRect(QPoint(kTextOffsetLeft, kTextOffsetTop),
                 QPoint(button.left - 2, height() - 1 - kTextOffsetBottom));
}

std::vector<lookandfeel::EditorButtonPaintInfo> TcxCustomDropDownEdit::PaintButtons() const {
    using namespace lookandfeel;
    EditorButtonPaintInfo b;
    b.slot = buttonSlot();
    b.state = buttonState();
    b.dropDownArrow = true;
    return {b};
}

void TcxCustomDropDownEdit::paintEvent(QPaintEvent* event) {
    using namespace lookandfeel;
    // Without the native style the base editor paints everything; with it, the frame counts as
    // focused when either the editor or its inner line edit holds the focus.
    if (!Style().LookAndFeel().NativeStyle()) {
        TcxCustomMaskEdit::paintEvent(event);
        return;
    }
    QPainter canvas(this);
    EditorFramePaintInfo info;
    info.bounds = TRect::fromQRect(rect());
    info.inner = InnerRect();
    info.focused = Focused() || innerEdit()->hasFocus();
    info.buttons = PaintButtons();
    paintNativeEditorFrame(canvas, *this, info, underMouse());
}

void TcxCustomDropDownEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        buttonRect().toQRect().contains(event->position().toPoint())) {
        m_overButton = true;
        innerEdit()->setFocus(Qt::MouseFocusReason);
        // The state is read before the press handler runs, because the handler may open or close
        // the window.
        const bool wasDown = DroppedDown();
        platform::guarded([&] { dropDownButtonPressed(event->timestamp()); });
        // The press that opens the window does not hold the button down.
        m_buttonDown = !wasDown && !DroppedDown() && !PopupWindow()->showPending();
        update();
        event->accept();
        return;
    }
    TcxCustomMaskEdit::mousePressEvent(event);
}

void TcxCustomDropDownEdit::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release that ends a held press repaints; the release still goes on to the base
    // editor.
    if (m_buttonDown && event->button() == Qt::LeftButton) {
        m_buttonDown = false;
        update();
    }
    TcxCustomMaskEdit::mouseReleaseEvent(event);
}

void TcxCustomDropDownEdit::mouseMoveEvent(QMouseEvent* event) {
    const bool over = buttonRect().toQRect().contains(event->position().toPoint());
    // Repaints only when the pointer crosses the button's edge, not on every move.
    if (over != m_overButton) {
        m_overButton = over;
        update();
    }
    TcxCustomMaskEdit::mouseMoveEvent(event);
}

void TcxCustomDropDownEdit::leaveEvent(QEvent* event) {
    if (m_overButton) {
        m_overButton = false;
        update();
    }
    TcxCustomMaskEdit::leaveEvent(event);
}

bool TcxCustomDropDownEdit::eventFilter(QObject* watched, QEvent* event) {
    // The text beside the button is not the button.
    if (watched == innerEdit() && m_overButton &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        // The pointer entering or moving over the inner edit drops the hot state, since the inner
        // edit's moves never reach this widget's mouseMoveEvent.
        m_overButton = false;
        update();
    }
    return TcxCustomMaskEdit::eventFilter(watched, event);
}

bool TcxCustomDropDownEdit::KeyDown(QKeyEvent* event) {
    // Read before dropDownKeyDown, which may close the window.
    const bool wasDown = DroppedDown();
    if (dropDownKeyDown(event)) {
        const int key = event->key();
        // The mark is set only for Return, Enter or Escape consumed while the drop-down was shown.
        if (wasDown && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape))
            setCloseByKeyMark();
        return true;
    }
    // Tab or Backtab without Ctrl or Alt may close the drop-down with reason tab, and then still
    // reaches the base editor.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        dropDownTab();
    return TcxCustomMaskEdit::KeyDown(event);
}

void TcxCustomDropDownEdit::InnerFocusOut(Qt::FocusReason reason) {
    // Focus leaving for a popup or through window activation keeps the drop-down open; any other
    // reason closes it with crNone.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        dropDownFocusLost();
    TcxCustomMaskEdit::InnerFocusOut(reason);
}

TcxCustomDropDownEdit::~TcxCustomDropDownEdit() {
    // The callback is cleared first so that a look change during teardown cannot reach
    // dropDownSettingsChanged on a half-destroyed editor.
    m_popupLookAndFeel.OnChanged = nullptr;
    destroyDropDownWindow();
}

void TcxCustomDropDownEdit::destroyDropDownWindow() {
    if (!m_window)
        return;
    // A posted show that has not yet run is withdrawn and handled as a close, so finalizePopup and
    // the close-up signals still fire.
    if (m_window->showPending()) {
        m_window->removePendingShow();
        DropDownClosed();
    }
    if (DroppedDown())
        CloseDropDown(crNone);
    delete m_window;
    m_window = nullptr;
}

TcxCustomEditPopupWindow* TcxCustomDropDownEdit::newDropDownWindow() {
    return new TcxCustomEditPopupWindow(this);
}

void TcxCustomDropDownEdit::CreateDropDownWindow() {
    if (m_window)
        return;
    m_window = newDropDownWindow();
    // A receiver of OnCloseQuery can set canClose to false, and the window asks this callback
    // before it closes.
    m_window->setCaptureFocus(windowCapturesFocus());
    m_window->onCloseQuery = [this] {
        bool canClose = true;
        emit OnCloseQuery(canClose);
        return canClose;
    };
    connect(m_window, &TcxCustomPopupWindow::closed, this, [this] { DropDownClosed(); });
    connect(m_window, &TcxCustomPopupWindow::showed, this, [this] { DropDownShown(); });
}

bool TcxCustomDropDownEdit::DroppedDown() const {
    // A show that is only posted does not count as dropped down.
    return m_window && m_window->IsShown();
}

void TcxCustomDropDownEdit::SetDroppedDown(bool on) {
    if (on) {
        // Nothing happens without a window (CreateDropDownWindow not yet called), while the window
        // shows, or while a show is pending.
        if (!m_window || DroppedDown() || m_window->showPending())
            return;
        DropDown();
    } else if (DroppedDown()) {
        CloseDropDown(crNone);
    }
}

// An invisible editor does nothing. OnInitPopup fires first; when CanDropDown refuses (the base
// answer), FinalizeDropDown undoes the init. Otherwise the window is laid out, given its focus
// target and shown through a posted show, and DropDownShown runs later on its showed signal.
void TcxCustomDropDownEdit::DropDown() {
    if (!isVisible())
        return;
    InitDropDown();
    if (!CanDropDown()) {
        FinalizeDropDown();
        return;
    }
    LayoutDropDownWindow();
    m_window->setFocusedControl(DropDownFocusTarget());
    m_window->postShow();
}

void TcxCustomDropDownEdit::InitDropDown() {
    // The flag limits OnInitPopup to once until FinalizeDropDown; if a handler throws, the flag is
    // reset so the next drop-down fires it again, and the exception goes on.
    if (m_popupInitialized)
        return;
    m_popupInitialized = true;
    try {
        emit OnInitPopup();
    } catch (...) {
        m_popupInitialized = false;
        throw;
    }
}

void TcxCustomDropDownEdit::FinalizeDropDown() {
    // Without a matching InitDropDown, finalizePopup is not emitted, so repeated closes emit it
    // once.
    if (!m_popupInitialized)
        return;
    m_popupInitialized = false;
    emit finalizePopup();
}

void TcxCustomDropDownEdit::ApplyDropDownSettings() {
    const TcxCustomDropDownEditProperties& p = DropDownProperties();
    m_window->setDirection(p.direction);
    // Right to left the drop-down hangs from the field's right edge: the
    // sides of the alignment swap.
    popup::TcxPopupAlignHorz align = p.PopupAlignment;
    // Example: right to left, left becomes right and right becomes left; center stays as it is.
    if (isRightToLeft() && align != popup::TcxPopupAlignHorz::center)
        align = align == popup::TcxPopupAlignHorz::left ? popup::TcxPopupAlignHorz::right
                                                        : popup::TcxPopupAlignHorz::left;
    m_window->setAlignHorz(align);
    // The drop-down is a window of its own: it reads as its field does.
    m_window->setLayoutDirection(layoutDirection());
    m_window->setAlignVert(p.verticalAlignment);
    // The window's part of the settings goes over as it is, with the border
    // the editor's look resolves to.
    m_window->setSettings({p, popupBorderStyle(), m_popupLookAndFeel.NativeStyle(), drawsShadow()});
}

// The content is saved before the window moves and is placed into the new client rectangle only
// after placeWindow, then the window repaints and updates its region.
void TcxCustomDropDownEdit::LayoutDropDownWindow() {
    SaveDropDownContent();
    m_window->setCaptureFocus(windowCapturesFocus());
    ApplyDropDownSettings();
    m_window->placeWindow();
    PlaceDropDownContent(m_window->clientRect());
    m_window->update();
    m_window->updateRegion();
}

void TcxCustomDropDownEdit::DropDownShown() {
    update();
    PlaceDropDownContent(m_window->clientRect());
    NotifyDropDownShown();
}

void TcxCustomDropDownEdit::NotifyDropDownShown() {
    // The reason is reset on each show, so the first CloseDropDown of this drop-down decides it.
    m_closeReason = crNone;
    emit OnPopup();
}

void TcxCustomDropDownEdit::CloseDropDown(TcxCloseReason reason) {
    if (!DroppedDown())
        return;
    // Only the first reason while shown is kept: CloseDropDown(crAccept) followed by a close from
    // focus loss still reports crAccept.
    if (m_closeReason == crNone)
        m_closeReason = reason;
    m_window->ClosePopup();
}

void TcxCustomDropDownEdit::PostCloseDropDown(TcxCloseReason reason) {
    // A posted close always overwrites the reason, whatever an earlier request set.
    m_closeReason = reason;
    if (m_window)
        m_window->postClose();
}

void TcxCustomDropDownEdit::DropDownClosed() {
    // Content is restored and the init undone before closePopup and OnCloseUp fire, so receivers
    // see the editor as it is without the drop-down.
    RestoreDropDownContent();
    FinalizeDropDown();
    NotifyCloseUp();
    // Editors that post on close-up commit here what the drop-down left in
    // the field (a pick); a refused text stays for correction.
    if (postOnCloseUp() && DropDownProperties().ImmediatePost() && ModifiedAfterEnter()) {
        platform::guarded([this] {
            // Change events are held while the value is verified and committed.
            TcxEditChangeEventsHold held(*this);
            if (VerifyEdit(true))
                CommitEditValue(false);
        });
    }
    update();
}

void TcxCustomDropDownEdit::NotifyCloseUp() {
    emit closePopup(m_closeReason);
    emit OnCloseUp();
}

bool TcxCustomDropDownEdit::dropDownKeyDown(QKeyEvent* event) {
    const int key = event->key();
    const bool alt = event->modifiers() & Qt::AltModifier;
    // Alt+Down, Alt+Up and plain F4 toggle the drop-down and are always consumed, even when
    // SetDroppedDown ignores the request.
    if ((alt && (key == Qt::Key_Down || key == Qt::Key_Up)) || (key == Qt::Key_F4 && !alt)) {
        if (DroppedDown())
            CloseDropDown(crToggle);
        else
            SetDroppedDown(true);
        return true;
    }
    // Every other key matters only while the window shows and Alt is up.
    if (!DroppedDown() || alt)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        CloseDropDown(crAccept);
        // Enter is consumed only if the window is no longer shown afterwards; otherwise the key
        // goes on to the editor.
        return !DroppedDown();
    }
    if (key == Qt::Key_Escape) {
        CloseDropDown(crCancel);
        if (DroppedDown())
            return false;
        // Once Escape has closed the window, any widget still grabbing the mouse lets it go.
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        return true;
    }
    return false;
}

void TcxCustomDropDownEdit::dropDownTab() {
    if (DroppedDown() && DropDownProperties().PostPopupValueOnTab)
        CloseDropDown(crTab);
}

void TcxCustomDropDownEdit::dropDownFocusLost() {
    CloseDropDown(crNone);
}

void TcxCustomDropDownEdit::dropDownButtonPressed(quint64 pressTimestamp) {
    // The press that closed the window (through the outside-click hook) does
    // not open it again.
    if (m_window && m_window->takeJustClosed(pressTimestamp))
        return;
    if (DroppedDown()) {
        CloseDropDown(crNone);
        return;
    }
    SetDroppedDown(true);
}
