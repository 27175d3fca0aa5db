/*
 * Drives the test program on the Qt backend the way a user would: it sends Qt key, mouse and
 * clipboard events to the widgets behind the program's views and frames, then lets the event loop
 * run until an expected effect shows. Modal boxes and dialogs block in their own event loop, so
 * the methods that answer them only queue a zero-delay timer before the test triggers them. When
 * that timer fires, it finds the active modal widget and works it. QtDialogHandle wraps such a
 * dialog, and WorkDialogWhenUp polls until it is up. Reads of state come from the Qt widgets
 * themselves: the scroll bar, menu bar, status panes, grabbed pixels and progress label.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "platform/keys.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_view_widget.h"
#include "tests/contract/qt_driver.h"
#include "tests/qt/qt_test_program.h"

namespace {

// Reaches the Qt widget through the view's peer; the dynamic_cast on a reference throws
// std::bad_cast if the peer is not a QtWindowPeer.
QtViewWidget& WidgetOf(const TestView& view) {
    return *dynamic_cast<QtWindowPeer&>(*view.GetPeer()).GetWidget();
}

/// The Qt key of the few virtual keys the contract presses: letters, digits, arrows, F keys.
Qt::Key QtKeyOf(UINT nVirtKey) {
    // Ranges map by offset: 'C' is 2 past 'A', so it gives Qt::Key_A + 2, which is Qt::Key_C, and
    // VK_F1 + 3 gives Qt::Key_F4; any key outside the ranges and the four arrows gives
    // Qt::Key_unknown.
    if (nVirtKey >= 'A' && nVirtKey <= 'Z')
        return static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(nVirtKey - 'A'));
    if (nVirtKey >= '0' && nVirtKey <= '9')
        return static_cast<Qt::Key>(Qt::Key_0 + static_cast<int>(nVirtKey - '0'));
    if (nVirtKey >= VK_F1 && nVirtKey <= VK_F1 + 11)  // F1 to F12 run on in both
        return static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(nVirtKey - VK_F1));
    switch (nVirtKey) {
        case VK_LEFT:
            return Qt::Key_Left;
        case VK_RIGHT:
            return Qt::Key_Right;
        case VK_UP:
            return Qt::Key_Up;
        case VK_DOWN:
            return Qt::Key_Down;
        default:
            return Qt::Key_unknown;
    }
}

// Each flag is set or cleared on its own, so MOD_CONTROL | MOD_SHIFT gives Control and Shift; any
// other bits are dropped.
Qt::KeyboardModifiers QtModifiersOf(UINT nModifiers) {
    Qt::KeyboardModifiers mods;
    mods.setFlag(Qt::ControlModifier, (nModifiers & MOD_CONTROL) != 0);
    mods.setFlag(Qt::ShiftModifier, (nModifiers & MOD_SHIFT) != 0);
    mods.setFlag(Qt::AltModifier, (nModifiers & MOD_ALT) != 0);
    return mods;
}

// Any button ID other than Yes, No and Cancel, IDOK among them, is looked for as the OK button.
QMessageBox::StandardButton QtButtonOf(int nButton) {
    switch (nButton) {
        case IDYES:
            return QMessageBox::Yes;
        case IDNO:
            return QMessageBox::No;
        case IDCANCEL:
            return QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
    }
}

/// The progress indication shown now, or null.
QProgressDialog* ShownProgressDialog() {
    // The cast gives null both when no modal widget is up and when the active one is not a
    // progress dialog.
    return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
}

/// A dialog on screen, worked with mouse clicks and keys on its widgets.
class QtDialogHandle : public DialogHandle {
  public:
    // The window is held in a QPointer, which turns null when the dialog is deleted, so every
    // query below answers empty, false or 0 instead of touching a deleted widget.
    explicit QtDialogHandle(QtDialogWindow& window) : m_pWindow(&window) {}

    // Reads whichever of the three text-bearing widget kinds the control is; other kinds and
    // unknown IDs give an empty string.
    std::string Text(int nID) const override {
        QWidget* pControl = Control(nID);
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
            return pEdit->text().toStdString();
        if (auto* pButton = qobject_cast<QAbstractButton*>(pControl))
            return pButton->text().toStdString();
        if (auto* pLabel = qobject_cast<QLabel*>(pControl))
            return pLabel->text().toStdString();
        return {};
    }
    bool IsEnabled(int nID) const override {
        return Control(nID) != nullptr && Control(nID)->isEnabled();
    }
    bool IsChecked(int nID) const override {
        auto* pButton = qobject_cast<QAbstractButton*>(Control(nID));
        return pButton != nullptr && pButton->isChecked();
    }
    // 0 when the dialog is gone; otherwise the ID the window reports for its focus widget.
    int FocusID() const override {
        return m_pWindow != nullptr ? m_pWindow->IdOf(m_pWindow->focusWidget()) : 0;
    }
    bool IsOpen() const override { return m_pWindow != nullptr && m_pWindow->isVisible(); }
    // Typing follows a click and End, so the text is added after what the field holds rather than
    // replacing a selection.
    void Type(int nID, const std::string& strText) override {
        QWidget* pControl = ClickInto(nID);
        if (pControl != nullptr)
            QTest::keyClicks(pControl, QString::fromStdString(strText));
    }
    void Clear(int nID) override {
        QWidget* pControl = ClickInto(nID);
        if (pControl == nullptr)
            return;
        // Ctrl+A selects the whole field so that the single Delete removes all of it.
        QTest::keyClick(pControl, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pControl, Qt::Key_Delete);
    }
    void Click(int nID) override {
        if (QWidget* pControl = Control(nID))
            QTest::mouseClick(pControl, Qt::LeftButton);
    }
    void PressEnter() override { PressKey(Qt::Key_Return); }
    void PressEscape() override { PressKey(Qt::Key_Escape); }
    // The IsOpen check also keeps m_pWindow from being used once the dialog is deleted and the
    // pointer is null.
    void CloseBox() override {
        if (IsOpen())
            m_pWindow->close();
    }

  private:
    QWidget* Control(int nID) const {
        return m_pWindow != nullptr ? m_pWindow->Control(nID) : nullptr;
    }
    /// Clicks into a field and moves to the end of its text, as a person starts typing.
    QWidget* ClickInto(int nID) {
        QWidget* pControl = Control(nID);
        if (pControl == nullptr)
            return nullptr;
        QTest::mouseClick(pControl, Qt::LeftButton);
        QTest::keyClick(pControl, Qt::Key_End);
        return pControl;
    }
    // Keys go to the focus widget so the dialog reacts as to a typed key; with no focus widget,
    // the window itself gets them.
    void PressKey(Qt::Key key) {
        if (!IsOpen())
            return;
        QWidget* pTarget = m_pWindow->focusWidget();
        QTest::keyClick(pTarget != nullptr ? pTarget : m_pWindow.data(), key);
    }

    QPointer<QtDialogWindow> m_pWindow;
};

/// Runs script on the dialog that is up, then closes what it left open; tries again while the
/// dialog has not appeared yet.
void WorkDialogWhenUp(const std::function<void(DialogHandle&)>& script, int nTriesLeft) {
    // The dialog may not be up yet when this runs. Each miss reschedules with one try fewer after
    // 10 ms, so 100 tries wait about a second before giving up without a word.
    auto* pWindow = dynamic_cast<QtDialogWindow*>(QApplication::activeModalWidget());
    if (pWindow == nullptr) {
        if (nTriesLeft > 0)
            QTimer::singleShot(10,
                               [script, nTriesLeft] { WorkDialogWhenUp(script, nTriesLeft - 1); });
        return;
    }
    // After the script, Escape and then the close box dismiss whatever it left open, so a script
    // that does not close the dialog does not leave its modal loop running.
    QtDialogHandle handle(*pWindow);
    script(handle);
    handle.PressEscape();
    if (handle.IsOpen())
        handle.CloseBox();
}

/// The buttons and modifiers of key flags.
Qt::MouseButtons QtButtonsOf(UINT nFlags) {
    // Only the three button bits count here; MK_SHIFT and MK_CONTROL are read as modifiers by
    // QtMouseModifiersOf.
    Qt::MouseButtons buttons;
    buttons.setFlag(Qt::LeftButton, (nFlags & MK_LBUTTON) != 0);
    buttons.setFlag(Qt::RightButton, (nFlags & MK_RBUTTON) != 0);
    buttons.setFlag(Qt::MiddleButton, (nFlags & MK_MBUTTON) != 0);
    return buttons;
}

Qt::KeyboardModifiers QtMouseModifiersOf(UINT nFlags) {
    Qt::KeyboardModifiers mods;
    mods.setFlag(Qt::ShiftModifier, (nFlags & MK_SHIFT) != 0);
    mods.setFlag(Qt::ControlModifier, (nFlags & MK_CONTROL) != 0);
    return mods;
}

// Every action that is not Down, Up or DoubleClick, Move among them, becomes a mouse move.
QEvent::Type QtMouseEventTypeOf(MouseAction eAction) {
    switch (eAction) {
        case MouseAction::Down:
            return QEvent::MouseButtonPress;
        case MouseAction::Up:
            return QEvent::MouseButtonRelease;
        case MouseAction::DoubleClick:
            return QEvent::MouseButtonDblClick;
        default:
            return QEvent::MouseMove;
    }
}

}  // namespace

QtDriver::QtDriver() : m_pProgram(std::make_unique<QtTestProgram>()) {}

QtDriver::~QtDriver() = default;

TestProgram& QtDriver::Program() {
    return *m_pProgram;
}

TestChildFrame* QtDriver::OpenChild(const std::string& strName) {
    return m_pProgram->OpenChild(strName);
}

// Waits in the event loop until the view has no invalid area left. If it never empties, qWaitFor
// gives up after its default timeout, and that result is ignored.
void QtDriver::DeliverPaints(TestView& view) {
    (void)QTest::qWaitFor([&view] { return view.GetInvalidRect().IsRectEmpty(); });
}

// A chTyped of 0 means no character, so a bare virtual key such as an arrow carries empty text;
// otherwise the one code point is the event's text.
void QtDriver::PressKey(TestView& view, const KeyStroke& key) {
    QString strText;
    if (key.chTyped != 0)
        strText = QString::fromUcs4(&key.chTyped, 1);
    QTest::sendKeyEvent(QTest::Click, &WidgetOf(view), QtKeyOf(key.nVirtKey), strText,
                        QtModifiersOf(key.nModifiers));
}

void QtDriver::SendMouse(TestView& view, MouseAction eAction, UINT nFlags, CPoint pt) {
    // Events go to the scroll area's viewport, and pt is taken as viewport coordinates.
    QWidget& viewport = *WidgetOf(view).viewport();
    const QPointF local(pt.x, pt.y);
    // Press, release and double click always name the left button, and only a move has none.
    // nFlags still give the buttons held, so a drag is a move with MK_LBUTTON set.
    const Qt::MouseButton button = eAction == MouseAction::Move ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(QtMouseEventTypeOf(eAction), local, viewport.mapToGlobal(local), button,
                      QtButtonsOf(nFlags), QtMouseModifiersOf(nFlags));
    QApplication::sendEvent(&viewport, &event);
}

void QtDriver::DeliverTimers(TestView& view) {
    // Waits for one more tick per timer running now: with 2 ticks logged and 3 timers running, it
    // waits until 5 are logged or the wait times out.
    const std::size_t nBefore = view.m_timerTicks.size();
    const std::size_t nRunning = view.GetTimers().size();
    (void)QTest::qWaitFor([&] { return view.m_timerTicks.size() >= nBefore + nRunning; });
}

void QtDriver::PutForeignText(const std::string& strText) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(strText));
}

void QtDriver::PutForeignImage() {
    // A 4 by 4 red image is enough to put image data, not text, on the clipboard.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
}

void QtDriver::DragThumb(TestView& view, int nPos) {
    QScrollBar& bar = *WidgetOf(view).verticalScrollBar();
    // What a mouse drag does to a tracking bar: the move is reported as the thumb goes.
    bar.setSliderPosition(nPos);
}

ShownScrollBar QtDriver::ScrollBarOf(const TestView& view) const {
    const QScrollBar& bar = *WidgetOf(view).verticalScrollBar();
    return {bar.minimum(), bar.maximum(), bar.value()};
}

bool QtDriver::IsCaretDrawnAt(TestView& view, CPoint pt) {
    // The caret inverts what is under it: on the white background it shows black.
    const QImage image = WidgetOf(view).viewport()->grab().toImage();
    // Samples the pixel one right of and one below pt; any colour other than exact black counts as
    // no caret.
    return image.pixelColor(pt.x + 1, pt.y + 1) == QColor(Qt::black);
}

UINT QtDriver::MenuShown() const {
    // The bar's titles are compared, as a whole list, with those each resource gives; 0 when
    // neither resource matches.
    const QStringList titles = MenuTitles(*m_pProgram->MainWindow().menuBar());
    for (UINT nID : {IDR_MAINFRAME, IDR_BYTEFRAME}) {
        if (titles == ResourceTitles(nID))
            return nID;
    }
    return 0;
}

std::string QtDriver::PaneText(int nIndex) const {
    return m_pProgram->MainWindow().GetStatusPanes().GetText(nIndex).toStdString();
}

void QtDriver::AnswerNextBox(int nButton) {
    // A zero-delay timer runs at the next turn of the event loop, which a modal box's own loop
    // provides, so the answer comes once the test's action has opened the box. The box's text is
    // recorded first, for BoxTexts.
    QTimer::singleShot(0, [this, nButton] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (pBox == nullptr)
            return;
        m_boxTexts.push_back(pBox->text().toStdString());
        // A box without that button is escaped, so that a wrong box fails the test, not hangs it.
        if (QAbstractButton* pButton = pBox->button(QtButtonOf(nButton)))
            pButton->click();
        else
            QTest::keyClick(pBox, Qt::Key_Escape);
    });
}

void QtDriver::CancelShownProgress() {
    if (QProgressDialog* pDialog = ShownProgressDialog())
        QTest::keyClick(pDialog, Qt::Key_Escape);
}

// Empty when no progress dialog is modal or it is still hidden; otherwise its label text.
std::string QtDriver::ProgressShown() const {
    const QProgressDialog* pDialog = ShownProgressDialog();
    return pDialog != nullptr && pDialog->isVisible() ? pDialog->labelText().toStdString()
                                                      : std::string();
}

bool QtDriver::FileChangeArrives(const std::string& /*strPath*/,
                                 const std::function<bool()>& fnSeen) {
    // strPath is unused: the wait runs the event loop and polls fnSeen, returning true as soon as
    // fnSeen does.
    return QTest::qWaitFor(fnSeen, 5000);
}

void QtDriver::WorkNextDialog(std::function<void(DialogHandle&)> script) {
    QTimer::singleShot(0, [script = std::move(script)] { WorkDialogWhenUp(script, 100); });
}

void QtDriver::ConfirmNextPrintDialog(const std::string& strPdfPath) {
    const QString path = QString::fromStdString(strPdfPath);
    // The path is copied into the lambda because the timer fires after this call has returned.
    QTimer::singleShot(0, [path] { PrintToPdfInDialog(path); });
}

void QtDriver::CancelNextPrintDialog() {
    QTimer::singleShot(0, [] {
        // Rejects only a print dialog that is modal when the timer fires; otherwise nothing
        // happens.
        if (auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            pDialog->reject();
    });
}

std::vector<std::string> QtDriver::PrintedPages(const std::string& strPdfPath) const {
    std::vector<std::string> pages;
    const QStringList texts =
        PdfTextByFormFeed(QString::fromStdString(strPdfPath)).value_or(QStringList());
    // Every entry but the last becomes a page, so three entries give two pages. A missing result
    // becomes an empty list, and zero or one entries give no pages.
    for (qsizetype i = 0; i + 1 < texts.size(); ++i)
        pages.push_back(texts[i].toStdString());
    return pages;
}
