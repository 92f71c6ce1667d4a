// The text editor: inner line edit, key routing, focus, alignment, insertion,
// clipboard, painting. Covered by tests/editors_text/textedit_test.cpp.
#include "editors/text/textedit.h"

#include "editors/core/editaccessible.h"

#include "lookandfeel/editorframe.h"
#include "platform/exceptions.h"
#include "platform/feedback.h"
#include "platform/inputtext.h"
#include "platform/syscolors.h"
#include "platform/textmetrics.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleHints>

#include <functional>

void TcxTextEditPropertiesValues::RestoreDefaults() {
    m_owner.BeginUpdate();
    TcxCustomEditPropertiesValues::RestoreDefaults();
    setDisplayFormat(false);
    setEditFormat(false);
    setMaxLength(false);
    setMaxValue(false);
    setMinValue(false);
    m_owner.EndUpdate();
}

void TcxTextEditPropertiesValues::Assign(const TcxCustomEditPropertiesValues& source) {
    TcxCustomEditPropertiesValues::Assign(source);
    if (auto* s = dynamic_cast<const TcxTextEditPropertiesValues*>(&source)) {
        m_displayFormat = s->m_displayFormat;
        m_editFormat = s->m_editFormat;
        m_maxLength = s->m_maxLength;
        m_maxValue = s->m_maxValue;
        m_minValue = s->m_minValue;
    }
}

TcxCustomTextEditProperties::TcxCustomTextEditProperties() {
    setAssignedValues(std::make_unique<TcxTextEditPropertiesValues>(*this));
}

TcxTextEditPropertiesValues& TcxCustomTextEditProperties::AssignedValues() {
    return static_cast<TcxTextEditPropertiesValues&>(TcxCustomEditProperties::AssignedValues());
}

int TcxCustomTextEditProperties::MaxLength() const {
    auto& values =
        static_cast<const TcxTextEditPropertiesValues&>(TcxCustomEditProperties::AssignedValues());
    return values.MaxLength() ? m_maxLength : DefaultValuesProvider().DefaultMaxLength();
}

void TcxCustomTextEditProperties::setMaxLength(int value) {
    value = std::max(0, value);
    if (AssignedValues().MaxLength() && m_maxLength == value)
        return;
    BeginUpdate();
    m_maxLength = value;
    AssignedValues().setMaxLength(true);
    Changed();
    EndUpdate();
}

QString TcxCustomTextEditProperties::FormatDisplayValue(const TcxEditValue& value, bool) const {
    return editValueToString(value);
}

void TcxCustomTextEditProperties::CheckDisplayValue(QString& displayValue, QString& errorText,
                                                    TcxCustomEdit& editor, bool& error) {
    // Plain text has no bounds of its own.
    TcxCustomEditProperties::CheckDisplayValue(displayValue, errorText, editor, error);
}

bool TcxCustomTextEditProperties::AcceptText(QString& text) const {
    if (m_charCase == ecUpperCase)
        text = QLocale().toUpper(text);
    else if (m_charCase == ecLowerCase)
        text = QLocale().toLower(text);
    return true;
}

void TcxCustomTextEditProperties::Assign(const TcxCustomEditProperties& source) {
    TcxPropertiesUpdate update(*this);
    TcxCustomEditProperties::Assign(source);
    if (auto* s = dynamic_cast<const TcxCustomTextEditProperties*>(&source)) {
        m_charCase = s->m_charCase;
        m_echoMode = s->m_echoMode;
        m_passwordChar = s->m_passwordChar;
        m_hideSelection = s->m_hideSelection;
        m_oemConvert = s->m_oemConvert;
        m_maxLength = s->m_maxLength;
    }
}

namespace {
// Draws the password character the settings name ("*" for none).
class PasswordStyle : public QProxyStyle {
public:
    QChar passwordChar = QLatin1Char('*');
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return passwordChar.unicode();
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

bool isCollapseKey(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) &&
           !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

bool isEnterKey(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           !(e->modifiers() & Qt::AltModifier);
}
} // namespace

TcxCustomInnerTextEdit::TcxCustomInnerTextEdit(TcxCustomTextEdit* owner)
    : QLineEdit(owner), m_owner(owner) {
    setFrame(false);
    setTextMargins(0, 0, 1, 0);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

int TcxCustomInnerTextEdit::SelStart() const {
    return m_form.textPosition(text(), hasSelectedText() ? selectionStart() : cursorPosition());
}

void TcxCustomInnerTextEdit::SetSelStart(int value) {
    setCursorPosition(m_form.shownPosition(text(), value));
}

int TcxCustomInnerTextEdit::SelLength() const {
    return hasSelectedText() ? int(SelText().size()) : 0;
}

void TcxCustomInnerTextEdit::SetSelLength(int value) {
    SetSelection(SelStart(), value);
}

void TcxCustomInnerTextEdit::SetSelection(int start, int length) {
    // Every character after the form's leading mark stands for one of the text.
    setSelection(m_form.shownPosition(text(), start), length);
}

void TcxCustomInnerTextEdit::SetForm(const platform::ShownForm& form) {
    if (form == m_form)
        return;
    const QString value = EditValueText();
    const int shownCaret = cursorPosition();
    int shownAnchor = shownCaret;
    if (hasSelectedText())
        shownAnchor = selectionStart() == shownCaret ? selectionEnd() : selectionStart();
    const int anchor = m_form.textPosition(text(), shownAnchor);
    const int caret = m_form.textPosition(text(), shownCaret);
    m_form = form;
    const QString shown = m_form.shown(value);
    if (shown == text())
        return;
    {
        // The editor's text stays the same: nobody is told of a change.
        const QSignalBlocker quiet(this);
        setText(shown);
    }
    const int a = m_form.shownPosition(shown, anchor);
    const int c = m_form.shownPosition(shown, caret);
    if (a == c)
        setCursorPosition(c);
    else
        setSelection(a, c - a);
}

void TcxCustomInnerTextEdit::keyPressEvent(QKeyEvent* event) {
    // Left and Right collapse a selection to its edge under every keyboard
    // scheme, whoever sent the key.
    if (isCollapseKey(event) && hasSelectedText()) {
        const int start = selectionStart();
        const int end = selectionEnd();
        setCursorPosition(event->key() == Qt::Key_Left ? start : end);
        event->accept();
        return;
    }
    const QString typed = event->text();
    const TEditCharCase charCase = m_owner->ActiveProperties().CharCase();
    if (charCase != ecNormal && !isReadOnly() && !typed.isEmpty() && typed.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        QString converted = typed;
        m_owner->ActiveProperties().AcceptText(converted);
        insert(converted);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TcxCustomInnerTextEdit::processDoubleClick(QMouseEvent* press) {
    QMouseEvent dbl(QEvent::MouseButtonDblClick, press->position(), press->scenePosition(),
                    press->globalPosition(), press->button(), press->buttons(), press->modifiers(),
                    press->pointingDevice());
    mouseDoubleClickEvent(&dbl);
    press->accept();
}

void TcxCustomInnerTextEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const bool keyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::ShortcutFocusReason;
    if (keyboard && m_owner && !m_owner->ActiveProperties().AutoSelect()) {
        // The line edit selects its whole text for a focus from the keyboard
        // whatever the editor wants; without AutoSelect the caret stays put.
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    } else {
        QLineEdit::focusInEvent(event);
    }
    if (m_owner && !m_owner->IsDestroying())
        m_owner->InnerFocusIn(event->reason());
}

void TcxCustomInnerTextEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (m_owner && !m_owner->IsDestroying())
        m_owner->InnerFocusOut(event->reason());
}

TcxCustomTextEdit::TcxCustomTextEdit(QWidget* parent)
    : TcxCustomTextEdit(parent, std::make_unique<TcxCustomTextEditProperties>()) {}

TcxCustomTextEdit::TcxCustomTextEdit(QWidget* parent,
                                     std::unique_ptr<TcxCustomTextEditProperties> properties)
    : TcxCustomEdit(parent, std::move(properties)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_Hover);
    m_inner = new TcxCustomInnerTextEdit(this);
    // Stops itself when the double-click time is over.
    m_dblClickTimer.setSingleShot(true);
    setFocusProxy(m_inner);
    m_inner->installEventFilter(this);
    connect(m_inner, &QLineEdit::textChanged, this,
            [this] { platform::guarded([this] { TextChanged(); }); });
    // A screen reader knows the editor, not the control inside it.
    edit_accessible::announceInnerChanges(this, m_inner);
    // The line edit's own menu would undo, cut, paste and delete around the
    // editor: its entries go through the editor instead.
    m_inner->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_inner, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = createContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_inner->mapToGlobal(at));
    });
    resize(121, 21);
    ApplyTextSettings();
    StyleChanged();
}

TcxCustomTextEdit::~TcxCustomTextEdit() {
    markDestroying();
    m_inner->removeEventFilter(this);
    m_inner->forgetOwner();
}

void TcxCustomTextEdit::putKeyFilterFirst() {
    m_inner->removeEventFilter(this);
    m_inner->installEventFilter(this);
}

QString TcxCustomTextEdit::GetShownText() const {
    return m_inner->EditValueText();
}

void TcxCustomTextEdit::SetShownText(const QString& text) {
    if (const QString shown = m_inner->Form().shown(text); m_inner->text() != shown)
        m_inner->setText(shown);
    ShowTextFromStart();
}

void TcxCustomTextEdit::ShowTextFromStart() {
    // The line edit scrolls to keep its caret in view; a kept selection
    // that is shown stays where it is.
    // The window's focus widget keeps its caret even while another window
    // is active.
    if (m_inner->hasFocus() || window()->focusWidget() == m_inner ||
        (m_inner->hasSelectedText() && !ActiveProperties().HideSelection()))
        return;
    const QSignalBlocker quiet(m_inner);
    m_inner->setCursorPosition(0);
}

void TcxCustomTextEdit::SelectAll() {
    m_inner->selectAll();
}

void TcxCustomTextEdit::FocusEditor() {
    m_inner->setFocus(Qt::OtherFocusReason);
}

QString TcxCustomTextEdit::TextHint() const {
    return m_inner->placeholderText();
}

void TcxCustomTextEdit::setTextHint(const QString& value) {
    m_inner->setPlaceholderText(value);
}

int TcxCustomTextEdit::SelStart() const {
    return ActiveProperties().EditingStyle() == esNoEdit ? 0 : m_inner->SelStart();
}

void TcxCustomTextEdit::setSelStart(int value) {
    if (ActiveProperties().EditingStyle() != esNoEdit)
        m_inner->SetSelStart(value);
}

int TcxCustomTextEdit::SelLength() const {
    return ActiveProperties().EditingStyle() == esNoEdit ? 0 : m_inner->SelLength();
}

void TcxCustomTextEdit::setSelLength(int value) {
    if (ActiveProperties().EditingStyle() != esNoEdit)
        m_inner->SetSelLength(value);
}

QString TcxCustomTextEdit::SelText() const {
    return m_inner->SelText();
}

TcxCustomTextEdit::Insertion TcxCustomTextEdit::ComposeInsertion(const QString& s) {
    Insertion r;
    const TcxEditEditingStyle style = ActiveProperties().EditingStyle();
    if (IsUserAction() && style == esNoEdit)
        return r;
    if (style == esFixedList || style == esNoEdit)
        m_inner->selectAll();
    const QString t = m_inner->EditValueText();
    const int p = m_inner->SelStart();
    const int n = m_inner->SelLength();
    const int m = ActiveProperties().MaxLength();
    if (IsUserAction() && (style == esEdit || style == esNoEdit) && m > 0) {
        const QString head = (t.left(p) + s).left(m);
        r.caret = int(head.size());
        if (r.caret < p)
            return r;
        r.text = (head + t.mid(p + n)).left(m);
    } else {
        r.text = style == esFixedList ? s : t.left(p) + s + t.mid(p + n);
        r.caret = p + int(s.size());
    }
    if (!ActiveProperties().AcceptText(r.text))
        return r;
    if (IsUserAction() && !RequestEditing())
        return r;
    r.accepted = true;
    return r;
}

bool TcxCustomTextEdit::SetTextIfAccepted(const QString& text) {
    QString converted = text;
    if (!ActiveProperties().AcceptText(converted))
        return false;
    if (IsUserAction() && !RequestEditing())
        return false;
    StoreVerifiedText(converted);
    return true;
}

void TcxCustomTextEdit::ReplaceSelection(const QString& text) {
    TcxEditUserAction user(*this, m_inner->hasFocus());
    const Insertion ins = ComposeInsertion(text);
    if (!ins.accepted)
        return;
    StoreVerifiedText(ins.text);
    m_inner->SetSelStart(std::min(ins.caret, int(m_inner->EditValueText().size())));
}

void TcxCustomTextEdit::CopyToClipboard() {
    const TcxEditEditingStyle style = ActiveProperties().EditingStyle();
    if (style == esFixedList || style == esNoEdit)
        m_inner->selectAll();
    if (m_inner->hasSelectedText() && m_inner->echoMode() == QLineEdit::Normal)
        QGuiApplication::clipboard()->setText(m_inner->selectedText());
}

void TcxCustomTextEdit::CutToClipboard() {
    if (!m_inner->hasSelectedText())
        return;
    if (m_inner->isReadOnly()) {
        // A read-only editor keeps its text: the cut is a copy.
        CopyToClipboard();
        return;
    }
    if (m_inner->hasFocus()) {
        TcxEditUserAction user(*this);
        if (ComposeInsertion(QString()).accepted)
            m_inner->cut();
    } else {
        CopyToClipboard();
        ReplaceSelection(QString());
    }
}

void TcxCustomTextEdit::PasteFromClipboard() {
    const QString clip = QGuiApplication::clipboard()->text();
    if (clip.isEmpty() || m_inner->isReadOnly())
        return;
    if (m_inner->hasFocus()) {
        TcxEditUserAction user(*this);
        const Insertion ins = ComposeInsertion(clip);
        if (ins.accepted) {
            m_inner->SetEditValueText(ins.text);
            m_inner->SetSelStart(std::min(ins.caret, int(ins.text.size())));
        }
    } else {
        ReplaceSelection(clip);
    }
}

void TcxCustomTextEdit::ClearSelection() {
    if (!m_inner->hasSelectedText() || ActiveProperties().ReadOnly())
        return;
    TcxEditUserAction user(*this, m_inner->hasFocus());
    const int start = m_inner->SelStart();
    QString t = m_inner->EditValueText();
    t.remove(start, m_inner->SelLength());
    if (SetTextIfAccepted(t))
        m_inner->SetSelStart(start);
}

bool TcxCustomTextEdit::CanUndo() const {
    return m_inner->isUndoAvailable();
}

bool TcxCustomTextEdit::CanRedo() const {
    return m_inner->isRedoAvailable();
}

void TcxCustomTextEdit::Undo() {
    TcxEditUserAction user(*this);
    if (!m_inner->isReadOnly() && CanUndo() && RequestEditing())
        m_inner->undo();
}

void TcxCustomTextEdit::Redo() {
    TcxEditUserAction user(*this);
    if (!m_inner->isReadOnly() && CanRedo() && RequestEditing())
        m_inner->redo();
}

QMenu* TcxCustomTextEdit::createContextMenu() {
    QMenu* menu = m_inner->createStandardContextMenu();
    const bool editable =
        !ActiveProperties().ReadOnly() && ActiveProperties().EditingStyle() != esNoEdit;
    // The entries are known by their texts (the line edit gives them no names).
    const auto is = [](const QAction* action, const char* text) {
        return action->text().section(QLatin1Char('\t'), 0, 0) ==
               QCoreApplication::translate("QLineEdit", text);
    };
    for (QAction* action : menu->actions()) {
        std::function<void()> run;
        if (is(action, "&Undo")) {
            action->setEnabled(editable && CanUndo());
            run = [this] { Undo(); };
        } else if (is(action, "&Redo")) {
            action->setEnabled(editable && CanRedo());
            run = [this] { Redo(); };
        } else if (is(action, "Cu&t")) {
            run = [this] { CutToClipboard(); };
        } else if (is(action, "&Paste")) {
            run = [this] { PasteFromClipboard(); };
        } else if (is(action, "Delete")) {
            run = [this] { ClearSelection(); };
        } else {
            continue;
        }
        action->disconnect();
        connect(action, &QAction::triggered, this,
                [run = std::move(run)] { platform::guarded(run); });
    }
    return menu;
}

int TcxCustomTextEdit::CaretCharIndex() const {
    const QString t = m_inner->text();
    const int length = int(t.size());
    if (length == 0)
        return 0;
    const QFontMetrics fm = m_inner->fontMetrics();
    const int caretX = m_inner->CaretRect().center().x();
    const int originX =
        m_inner->CaretRect().center().x() - fm.horizontalAdvance(t.left(m_inner->cursorPosition()));
    auto edge = [&](int i) { return originX + fm.horizontalAdvance(t.left(i)); };
    int low = 0, high = length - 1;
    while (high - low >= 2) {
        const int mid = (low + high) / 2;
        if (edge(mid) < caretX)
            low = mid;
        else
            high = mid;
    }
    if (edge(low) == caretX)
        return low;
    if (edge(high) == caretX)
        return high;
    return high + 1;
}

bool TcxCustomTextEdit::KeyDown(QKeyEvent* event) {
    if (ActiveProperties().EditingStyle() == esFixedList &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
         event->key() == Qt::Key_Delete))
        return true;
    if (TcxCustomEdit::KeyDown(event))
        return true;
    if (isCollapseKey(event) && m_inner->hasSelectedText()) {
        const int start = m_inner->selectionStart();
        const int end = m_inner->selectionEnd();
        m_inner->setCursorPosition(event->key() == Qt::Key_Left ? start : end);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        break;
    }
    if (platform::isPlainTyping(*event))
        return false;
    if (platform::matchesStandardKey(*event, QKeySequence::Paste)) {
        PasteFromClipboard();
        return true;
    }
    if (platform::matchesStandardKey(*event, QKeySequence::Cut) &&
        !(event->key() == Qt::Key_Delete && !m_inner->hasSelectedText())) {
        CutToClipboard();
        return true;
    }
    if (platform::matchesStandardKey(*event, QKeySequence::Copy)) {
        CopyToClipboard();
        return true;
    }
    return false;
}

bool TcxCustomTextEdit::EditingAllowed(QEvent* event) {
    bool changes = false;
    if (event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<const QInputMethodEvent*>(event);
        // A composition shows its text in the control as well.
        changes = !input->commitString().isEmpty() || !input->preeditString().isEmpty() ||
                  input->replacementLength() != 0;
    } else if (event->type() == QEvent::Drop) {
        changes = static_cast<const QDropEvent*>(event)->mimeData()->hasText();
    }
    if (!changes)
        return true;
    bool allowed = false;
    platform::guarded([&] { allowed = RequestEditing(); });
    if (!allowed)
        event->ignore();
    return allowed;
}

bool TcxCustomTextEdit::InnerKeyPress(QKeyEvent* event) {
    bool consumed = false;
    try {
        consumed = KeyDown(event);
    } catch (...) {
        reportError(std::current_exception(), false);
        consumed = true;
    }
    // The Enter that reaches the platform's single-line edit sounds its beep;
    // the one that closed a drop-down does not.
    if (isEnterKey(event) && !event->isAutoRepeat()) {
        if (m_closedByKey)
            m_closedByKey = false;
        else if (m_beepOnEnter)
            platform::beep();
    }
    return consumed;
}

void TcxCustomTextEdit::reportError(std::exception_ptr error, bool deferred) {
    if (!deferred) {
        platform::handleException(error);
        return;
    }
    // A modal box inside a focus change would re-enter the focus machinery:
    // the error is shown once the change is over.
    m_errorPending = true;
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            m_errorPending = false;
            platform::handleException(error);
        },
        Qt::QueuedConnection);
}

bool TcxCustomTextEdit::CommitPendingEdit() {
    if (m_errorPending)
        return false;
    return TcxCustomEdit::CommitPendingEdit();
}

void TcxCustomTextEdit::InnerFocusIn(Qt::FocusReason reason) {
    edit_accessible::announceFocus(this, m_inner);
    if (m_focused)
        return;
    try {
        FocusEnter();
    } catch (...) {
        reportError(std::current_exception(), true);
    }
    const bool wasLeft = m_inner->alignment() & Qt::AlignLeft;
    applyAlignment();
    // The click's press arrives after this focus change, against the moved text.
    m_realignedByClick =
        reason == Qt::MouseFocusReason && !wasLeft && (m_inner->alignment() & Qt::AlignLeft);
    if (ActiveProperties().AutoSelect() && reason != Qt::MouseFocusReason &&
        !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        SelectAll();
    StyleChanged();
}

void TcxCustomTextEdit::InnerFocusOut(Qt::FocusReason reason) {
    m_dblClickTimer.stop();
    m_realignedByClick = false;
    // Another window taking the activation, or a popup of this editor taking
    // the keyboard, is not leaving the editor.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || !m_focused)
        return;
    try {
        FocusExit();
    } catch (...) {
        reportError(std::current_exception(), true);
    }
    applyAlignment();
    ShowTextFromStart();
    StyleChanged();
}

bool TcxCustomTextEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_inner) {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_dblClickTimer.stop();
            if (InnerKeyPress(static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() != Qt::LeftButton)
                break;
            if (m_dblClickTimer.isActive()) {
                // The platform lost the first press to the realignment.
                m_inner->processDoubleClick(press);
                m_dblClickTimer.start();
                return true;
            }
            if (m_realignedByClick) {
                m_realignedByClick = false;
                m_dblClickTimer.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            // Already handled as the press that came with it.
            if (m_dblClickTimer.isActive())
                return true;
            break;
        case QEvent::Enter:
        case QEvent::Leave:
            StyleChanged();
            break;
        case QEvent::InputMethod:
        case QEvent::Drop:
            if (!EditingAllowed(event))
                return true;
            break;
        default:
            break;
        }
    }
    return TcxCustomEdit::eventFilter(watched, event);
}

void TcxCustomTextEdit::PropertiesChanged() {
    TcxCustomEdit::PropertiesChanged();
    ApplyTextSettings();
}

void TcxCustomTextEdit::ApplyTextSettings() {
    const TcxCustomTextEditProperties& p = ActiveProperties();
    m_inner->setReadOnly(p.ReadOnly());
    const int maxLength = p.MaxLength();
    m_inner->setMaxLength(maxLength > 0 ? maxLength : 32767);
    if (p.EchoMode() == eemPassword) {
        auto* style = qobject_cast<QProxyStyle*>(m_inner->style());
        auto* password = dynamic_cast<PasswordStyle*>(style);
        if (!password) {
            password = new PasswordStyle;
            password->setParent(m_inner);
            m_inner->setStyle(password);
        }
        password->passwordChar = p.PasswordChar().isNull() ? QLatin1Char('*') : p.PasswordChar();
        m_inner->setEchoMode(QLineEdit::Password);
    } else {
        m_inner->setEchoMode(QLineEdit::Normal);
    }
    applyColors();
    applyAlignment();
    LayoutInner();
}

void TcxCustomTextEdit::applyColors() {
    const lookandfeel::TcxEditStyle& style = ActiveStyle();
    const QColor text = platform::colorToRgb(style.TextColor());
    const QColor background = platform::colorToRgb(style.Color());
    QPalette pal = m_inner->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::Base, background);
        pal.setColor(group, QPalette::Window, background);
    }
    const QPalette app = palette();
    if (ActiveProperties().HideSelection()) {
        pal.setColor(QPalette::Inactive, QPalette::Highlight, background);
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    } else {
        pal.setColor(QPalette::Inactive, QPalette::Highlight,
                     app.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     app.color(QPalette::Active, QPalette::HighlightedText));
    }
    if (pal != m_inner->palette())
        m_inner->setPalette(pal);
}

void TcxCustomTextEdit::StyleChanged() {
    if (!m_inner)
        return;
    const QFont font = ActiveStyle().VisibleFont().font;
    if (m_inner->font() != font || !m_inner->testAttribute(Qt::WA_SetFont))
        m_inner->setFont(font);
    applyColors();
    LayoutInner();
    update();
}

bool TcxCustomTextEdit::MouseOver() const {
    return underMouse() || (m_inner && m_inner->underMouse());
}

bool TcxCustomTextEdit::event(QEvent* event) {
    // Entering and leaving change the hot style.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        StyleChanged();
    return TcxCustomEdit::event(event);
}

void TcxCustomTextEdit::applyAlignment() {
    if (m_alignLock)
        return;
    m_alignLock = true;
    const TcxCustomTextEditProperties& p = ActiveProperties();
    TAlignment horz = p.Alignment().Horz;
    if (p.UseLeftAlignmentOnEditing() && m_focused)
        horz = taLeftJustify;
    Qt::Alignment a = Qt::AlignVCenter;
    a |= horz == taRightJustify ? Qt::AlignRight
                                : (horz == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    if (m_inner->alignment() != a)
        m_inner->setAlignment(a);
    m_alignLock = false;
}

QRect TcxCustomTextEdit::TextAreaRect() const {
    return QRect(QPoint(kTextOffsetLeft, kTextOffsetTop),
                 QPoint(width() - 1 - kTextOffsetRight, height() - 1 - kTextOffsetBottom));
}

int TcxCustomTextEdit::TextHeight() const {
    // The height the platform gives a line of text: the face's own line
    // metrics, which Qt's line spacing may undercut (Tahoma: 13 against 11).
    const QFont& font = m_inner->font();
    if (font != m_textHeightFont || m_textHeight < 0) {
        m_textHeightFont = font;
        m_textHeight = std::max(platform::layoutTextHeight(font), m_inner->fontMetrics().height());
    }
    return m_textHeight;
}

QSize TcxCustomTextEdit::sizeHint() const {
    // The editor's own height: the text with the frame and its offsets.
    return {121, TextHeight() + kTextOffsetTop + kTextOffsetBottom};
}

void TcxCustomTextEdit::LayoutInner() {
    const int h = TextHeight();
    const QRect area = TextAreaRect();
    int top = area.top();
    switch (ActiveProperties().Alignment().Vert) {
    case taTopJustify:
        break;
    case taBottomJustify:
        top = area.bottom() + 1 - h;
        break;
    case taVCenter:
        top = area.top() + (area.height() - h) / 2;
        break;
    }
    top = std::max(top, area.top());
    const QRect bounds(area.left(), top, std::max(0, area.width() + 1), h);
    if (m_inner->geometry() != bounds)
        m_inner->setGeometry(bounds);
}

void TcxCustomTextEdit::resizeEvent(QResizeEvent* event) {
    TcxCustomEdit::resizeEvent(event);
    LayoutInner();
}

void TcxCustomTextEdit::changeEvent(QEvent* event) {
    TcxCustomEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange || event->type() == QEvent::LayoutDirectionChange)
        LayoutInner(), update();
}

lookandfeel::TRect TcxCustomTextEdit::InnerRect() const {
    const lookandfeel::TcxEditStyle& style = ActiveStyle();
    // A transparent border leaves the outermost ring to the parent: the
    // frame line runs one pixel inside the bounds.
    return lookandfeel::editorInnerRect(lookandfeel::TRect::fromQRect(rect()), style.BorderStyle(),
                                        style.Edges(), style.TransparentBorder(), style.Shadow());
}

void TcxCustomTextEdit::paintEvent(QPaintEvent*) {
    using namespace lookandfeel;
    QPainter p(this);
    const TcxEditStyle& style = ActiveStyle();
    EditorFramePaintInfo info;
    const TcxEditBorderStyle border = style.BorderStyle();
    info.bounds = TRect::fromQRect(rect());
    info.edges = style.Edges();
    info.shadow = style.Shadow();
    info.inner = InnerRect();
    info.borderStyle = border;
    info.buttonStyle = style.resolvedButtonStyle();
    info.buttonTransparency = style.ButtonTransparency();
    info.gradientButtons = style.GradientButtons();
    // Ultra-flat and Office 11 frames take the highlight colour while the
    // editor is focused or hot-tracked under the mouse.
    info.borderColor =
        editorBorderColor(border, style.BorderColor(), Focused() || m_inner->hasFocus(),
                          MouseOver(), style.HotTrack(), false);
    info.color = style.Color();
    info.focused = Focused();
    info.buttons = PaintButtons();
    paintEditorFrame(p, info);
}
