#pragma once
// Dialogs laid out from the templates of res/ as QDialogs. The layer keeps each control's state
// and decides what input does; the window shows that state and reports clicks, edits, Enter,
// Escape and the close box to the layer's CDialog.

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <map>
#include <memory>

#include "platform/dialog_service.h"
#include "platform/resources.h"

class CDialog;
class QtBackend;

/// The dialog units of a template's font: x units are a quarter of the average character
/// width, y units an eighth of the character height.
struct DialogUnits {
    int cxChar = 0;
    int cyChar = 0;

    /// Measures the font a template names; a face that is missing falls back to a plain sans
    /// face of the same point size.
    static DialogUnits Measure(const QFont& font);
    QRect ToPixels(int x, int y, int cx, int cy) const;
};

/// The font a template names, or a readable sans face of its point size where it is missing.
QFont DialogFont(const DialogTemplate& tmpl);

/// The window of one running dialog.
class QtDialogWindow : public QDialog {
  public:
    QtDialogWindow(CDialog& dlg, const DialogTemplate& tmpl, QWidget* pParent);

    /// The widget of control nID; null when there is none.
    QWidget* Control(int nID) const;
    /// The id of the control pWidget is, or 0.
    int IdOf(const QWidget* pWidget) const;
    /// Cuts the window loose from the layer's dialog; later input is dropped.
    void Detach() { m_pDlg = nullptr; }
    /// Closes the window with nResult; the modal loop returns it. Safe while it is being shown,
    /// before the loop runs.
    void Finish(int nResult);

    /// Escape and the close box: the layer decides whether the dialog ends.
    void reject() override;

  protected:
    void showEvent(QShowEvent* pEvent) override;

  private:
    /// Creates the control at its template place; the dialog's size must be set already.
    void AddControl(const DlgControlDef& def, const DialogUnits& units);
    QWidget* CreateControl(const DlgControlDef& def);

    CDialog* m_pDlg;
    std::map<int, QWidget*> m_controls;
    QWidget* m_pLastInTabOrder = nullptr;
    bool m_bShowing = false;  // the layer is being told the window appears
};

class QtDialogService : public IDialogService {
  public:
    explicit QtDialogService(QtBackend& backend) : m_backend(backend) {}

    std::unique_ptr<IDialogPeer> CreateDialogPeer(CDialog& dlg,
                                                  const DialogTemplate& tmpl) override;

  private:
    QtBackend& m_backend;
};
