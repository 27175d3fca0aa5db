#pragma once
// What the contract suite asks of a backend's driver: start the test program on that backend,
// do to it what a person, or the system, does there, and say what the backend shows. A contract
// test reads everything else through the layer's own interfaces.

#include <functional>
#include <string>
#include <vector>

#include "platform/mouse.h"
#include "tests/contract/test_program.h"

/// A key as the user presses it: its virtual key, the modifiers held, and the character it
/// types on its own (0: none).
struct KeyStroke {
    UINT nVirtKey;
    UINT nModifiers;
    char32_t chTyped;
};

/// The vertical scroll bar as the backend draws it.
struct ShownScrollBar {
    int nMin;
    int nMax;
    int nPos;
    bool operator==(const ShownScrollBar&) const = default;
};

/// A running dialog as a person reads and works it.
class DialogHandle {
  public:
    virtual ~DialogHandle() = default;
    virtual std::string Text(int nID) const = 0;
    virtual bool IsEnabled(int nID) const = 0;
    virtual bool IsChecked(int nID) const = 0;
    /// The control with the keyboard focus; 0 when none has it.
    virtual int FocusID() const = 0;
    virtual bool IsOpen() const = 0;
    /// Clicks into the field at the end of its text and types strText key by key.
    virtual void Type(int nID, const std::string& strText) = 0;
    /// Selects all of the field's text and deletes it.
    virtual void Clear(int nID) = 0;
    virtual void Click(int nID) = 0;
    virtual void PressEnter() = 0;
    virtual void PressEscape() = 0;
    virtual void CloseBox() = 0;
};

class BackendDriver {
  public:
    virtual ~BackendDriver() = default;

    /// The test program, started: main frame 128 loaded and shown.
    virtual TestProgram& Program() = 0;
    /// Opens a child frame named strName whose view has been sized, shown and painted, with
    /// nothing left to paint; null when the frame cannot be created.
    virtual TestChildFrame* OpenChild(const std::string& strName) = 0;
    /// Delivers the paints that are due, as an idle message loop does.
    virtual void DeliverPaints(TestView& view) = 0;
    /// Presses and releases a key on the view, which has the focus.
    virtual void PressKey(TestView& view, const KeyStroke& key) = 0;
    /// The mouse does eAction at a client point of the view with the key flags (MK_*) held.
    virtual void SendMouse(TestView& view, MouseAction eAction, UINT nFlags, CPoint pt) = 0;
    /// Lets the view's running timers fire, each at least once.
    virtual void DeliverTimers(TestView& view) = 0;
    /// Another program puts a text, and nothing else, on the clipboard.
    virtual void PutForeignText(const std::string& strText) = 0;
    /// Another program puts an image, and nothing else, on the clipboard.
    virtual void PutForeignImage() = 0;
    /// Drags the thumb of the view's scroll bar to nPos.
    virtual void DragThumb(TestView& view, int nPos) = 0;
    virtual ShownScrollBar ScrollBarOf(const TestView& view) const = 0;
    /// Whether the caret is drawn with its top left corner at pt of the view.
    virtual bool IsCaretDrawnAt(TestView& view, CPoint pt) = 0;
    /// The menu resource the menu bar shows; 0 when it is neither 128 nor 129.
    virtual UINT MenuShown() const = 0;
    virtual std::string PaneText(int nIndex) const = 0;
    /// The next message box is answered with nButton (IDOK, IDYES, IDNO, IDCANCEL).
    virtual void AnswerNextBox(int nButton) = 0;
    /// The person cancels the progress indication shown now.
    virtual void CancelShownProgress() = 0;
    /// The text of the progress indication shown now; empty when none is.
    virtual std::string ProgressShown() const = 0;
    /// Lets the system report a change just made to the file at strPath; true once fnSeen says
    /// the report arrived.
    virtual bool FileChangeArrives(const std::string& strPath,
                                   const std::function<bool()>& fnSeen) = 0;
    /// The texts of the message boxes answered so far, in order.
    virtual std::vector<std::string> BoxTexts() const = 0;
    /// Runs script while the next dialog is up; a dialog it leaves open is cancelled.
    virtual void WorkNextDialog(std::function<void(DialogHandle&)> script) = 0;
    /// The person confirms the next print dialog with printing to the PDF file strPdfPath, or
    /// the backend's own printer where it has no files.
    virtual void ConfirmNextPrintDialog(const std::string& strPdfPath) = 0;
    /// The person cancels the next print dialog.
    virtual void CancelNextPrintDialog() = 0;
    /// The text of each page the last job printed, lines separated by newlines.
    virtual std::vector<std::string> PrintedPages(const std::string& strPdfPath) const = 0;
};
