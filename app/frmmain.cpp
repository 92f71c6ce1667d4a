// Main window layout and the button. Covered by tests/app and tests/e2e.
#include "app/frmmain.h"

#include "app/backgroundcall.h"
#include "app/transfersettings.h"
#include "data/adoconnection.h"

#include "editors/date/dateedit.h"
#include "platform/exceptions.h"
#include "platform/fonts.h"
#include "platform/syscolors.h"
#include "platform/textmetrics.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <chrono>

namespace app {
namespace {
// The stored layout, at 96 pixels per inch with a text height of 13.
constexpr int kStoredTextHeight = 13;
constexpr int kStoredPixelsPerInch = 96;
constexpr int kFontHeight = 11; // Font.Height -11: character height in pixels
constexpr QLatin1String kWindowFontFamily("Tahoma");
// From the first paint: the window manager's first events and frames come
// first. A press sooner loads the driver itself, as it always did.
constexpr std::chrono::milliseconds kDriverPreloadDelay{200};
constexpr int kClientWidth = 508;
constexpr int kClientHeight = 151;

struct StoredBounds {
    int left, top, width, height;
};
constexpr StoredBounds kLabel2{96, 35, 126, 13};
constexpr StoredBounds kLabel1{421, 5, 79, 13};
constexpr StoredBounds kDateEdit{255, 32, 121, 21};
constexpr StoredBounds kStatusBar{0, 132, 508, 19};
constexpr StoredBounds kButton{175, 65, 130, 25};

// The stored start value of the date field: 1 January 2008.
constexpr double kStartDate = 39448.0;

// While a transfer waits for the server the loop runs on, but what the user
// does then is dropped, not kept for later: a click made during a transfer
// must not start another one when it ends.
class InputDrop : public QObject {
public:
    InputDrop() { qApp->installEventFilter(this); }
    ~InputDrop() override { qApp->removeEventFilter(this); }
    InputDrop(const InputDrop&) = delete;
    InputDrop& operator=(const InputDrop&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            // Accepted, so no shortcut fires for a dropped key either.
            event->accept();
            return true;
        default:
            return false;
        }
    }
};

// A screen reader sees the window as a window named by its caption.
QAccessibleInterface* accessibleWindow(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TfrmMain*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}
} // namespace

TfrmMain::TfrmMain(DeploymentSettings settings, int screenDpi, QWidget* parent)
    : QWidget(parent), m_settings(std::move(settings)) {
    setObjectName(QStringLiteral("frmMain"));
    static const bool accessible = (QAccessible::installFactory(&accessibleWindow), true);
    Q_UNUSED(accessible);
    setWindowTitle(QStringLiteral("Transfer TALVON -----> TALVON-Export"));

    setUpFontAndColours(screenDpi);
    // Children in creation order; the order of the windowed ones is the tab order.
    createLabels();
    createDateField();
    createStatusBar();
    btnIesiri = new QPushButton(QStringLiteral("Transfera inregistrarile"), this);
    btnIesiri->setObjectName(QStringLiteral("btnIesiri"));
    btnIesiri->setAutoDefault(false);
    btnIesiri->setDefault(false);
    btnIesiri->setFocusPolicy(Qt::StrongFocus);
    btnIesiri->setGeometry(scaled(kButton.left), scaled(kButton.top), scaled(kButton.width),
                           scaled(kButton.height));
    btnIesiri->installEventFilter(this);
    connect(btnIesiri, &QPushButton::clicked, this, &TfrmMain::pressed);

    setTabOrder(dtaDataTransfer, btnIesiri);

    connTalvonExport = createConnTalvonExport(m_settings);
    cmdTransfer = createCmdTransfer(*connTalvonExport);

    resize(scaled(kClientWidth), scaled(kClientHeight));
    layoutStatusBar();
    // With no control focused yet, activation gives the focus to the first
    // tab stop, which selects its whole text: typing replaces the date.
    dtaDataTransfer->setFocus(Qt::OtherFocusReason);
}

// The window's font at the screen's resolution, and its colours.
void TfrmMain::setUpFontAndColours(int screenDpi) {
    if (screenDpi <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        screenDpi = screen ? int(std::lround(screen->logicalDotsPerInchY())) : kStoredPixelsPerInch;
    }
    // Wine's metric-compatible Tahoma where the system has none (its bold
    // face after the first paint).
    platform::ensureWindowFontFamily(kWindowFontFamily);
    QFont font(kWindowFontFamily);
    font.setPixelSize(platform::mulDiv(kFontHeight, screenDpi, kStoredPixelsPerInch));
    font.setStyleStrategy(QFont::PreferDefault);
    setFont(font);
    m_textHeight = platform::layoutTextHeight(font);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::colorToRgb(platform::clBtnFace));
    pal.setColor(QPalette::WindowText, platform::colorToRgb(platform::clWindowText));
    setPalette(pal);
    setAutoFillBackground(true);
}

// The prompt and the version, each as wide as its caption.
void TfrmMain::createLabels() {
    Label2 = new QLabel(QStringLiteral("Se transfera datele de la: "), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1 = new QLabel(QStringLiteral("Ver. 2009.01.29"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Labels size themselves to their caption in the window's font.
    for (auto [label, bounds] : {std::pair{Label2, kLabel2}, std::pair{Label1, kLabel1}}) {
        label->setTextFormat(Qt::PlainText);
        label->setContentsMargins(0, 0, 0, 0);
        label->move(scaled(bounds.left), scaled(bounds.top));
        label->resize(label->fontMetrics().horizontalAdvance(label->text()), m_textHeight);
    }
}

// The transfer date, loaded with the stored value and named by its prompt.
void TfrmMain::createDateField() {
    dtaDataTransfer = new TcxDateEdit(this);
    dtaDataTransfer->setObjectName(QStringLiteral("dtaDataTransfer"));
    dtaDataTransfer->setGeometry(scaled(kDateEdit.left), scaled(kDateEdit.top),
                                 scaled(kDateEdit.width), dtaDataTransfer->sizeHint().height());
    // The stored value is loaded as the layout loads it: no change events.
    dtaDataTransfer->BeginLoading();
    dtaDataTransfer->setEditValue(TcxDateValue{kStartDate});
    dtaDataTransfer->EndLoading();
    // The prompt in front of the field names it for screen readers, on the
    // field and on the line edit inside it that takes the keyboard.
    Label2->setBuddy(dtaDataTransfer);
    const QString fieldName = Label2->text().trimmed();
    dtaDataTransfer->setAccessibleName(fieldName);
    dtaDataTransfer->innerEdit()->setAccessibleName(fieldName);
}

void TfrmMain::createStatusBar() {
    stsBar = new QStatusBar(this);
    stsBar->setObjectName(QStringLiteral("stsBar"));
    stsBar->setSizeGripEnabled(true);
    stsBar->setFocusPolicy(Qt::NoFocus);
    stsBar->setFont(QApplication::font("QTipLabel"));
    QPalette barPalette = stsBar->palette();
    barPalette.setColor(QPalette::Window, platform::colorToRgb(platform::clBtnFace));
    barPalette.setColor(QPalette::WindowText, platform::colorToRgb(platform::clBtnText));
    stsBar->setPalette(barPalette);
    stsBar->setAutoFillBackground(true);
}

TfrmMain::~TfrmMain() {
    // The dataset releases its result before the connection closes.
    cmdTransfer.reset();
    connTalvonExport.reset();
}

int TfrmMain::scaled(int value) const {
    if (m_textHeight == kStoredTextHeight)
        return value;
    return platform::mulDiv(value, m_textHeight, kStoredTextHeight);
}

void TfrmMain::setStatusText(const QString& text) {
    if (text == m_statusText)
        return;
    m_statusText = text;
    stsBar->showMessage(text);
    // The bar paints its message itself; a screen reader reads it as the bar's name.
    stsBar->setAccessibleName(text);
    // The transfer blocks the loop right after this: paint the text now.
    stsBar->repaint();
}

void TfrmMain::pressed() {
    platform::guarded([this] { btnIesiriClick(btnIesiri); });
    // A close asked for during the transfer waited for it, and for its error
    // box when it failed.
    if (m_closeAfterTransfer && !m_transferRunning) {
        m_closeAfterTransfer = false;
        close();
    }
}

void TfrmMain::btnIesiriClick(QObject*) {
    if (m_transferRunning)
        return;
    // However the press came (a click that left the field, a key on the
    // button, a screen reader's action with the focus still in the field),
    // what is typed is taken over as leaving the field takes it: the server
    // gets the date the field shows, and a refused text sends nothing.
    if (!dtaDataTransfer->CommitPendingEdit())
        return;
    m_transferRunning = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{m_transferRunning};
    InputDrop dropInput;
    if (m_clickAction)
        m_clickAction();
    else
        runTransfer(*this, *connTalvonExport, *cmdTransfer, m_settings);
}

void TfrmMain::runBlocking(const std::function<void()>& call) {
    runInBackground(call);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // The server goes on with a call once it has it; leaving now would only
    // lose its answer. The window closes as soon as the call has ended.
    if (m_transferRunning) {
        m_closeAfterTransfer = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

double TfrmMain::transferDate() const {
    return dtaDataTransfer->Date();
}

void TfrmMain::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The first paint is done: the bold face of the window font can come now,
    // off the start-up path.
    if (!m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, [] { platform::ensureWindowFontBoldFace(kWindowFontFamily); });
        // The database driver is loaded on the worker once the window has
        // settled, so that the first press does not wait for it (a press
        // during the load runs after it).
        QTimer::singleShot(kDriverPreloadDelay, this,
                           [text = connTalvonExport->connectionString()] {
                               postInBackground([text] { data::preloadConnectionDriver(text); });
                           });
    }
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutStatusBar();
}

void TfrmMain::layoutStatusBar() {
    if (!stsBar)
        return;
    // Docked to the bottom edge across the full width; nothing else moves.
    const int h = scaled(kStatusBar.height);
    stsBar->setGeometry(0, height() - h, width(), h);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // A focused push button is pressed by Enter as well as by Space.
    if (watched == btnIesiri && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnIesiri->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace app
