#pragma once
// CAboutDlg: the program's icon, its name and version, and OK.

#include "platform/dialog.h"

/// A plain modal dialog laid out from its template: nothing is exchanged and nothing is read
/// back; OK, Escape and the close box end it.
class CAboutDlg : public CDialog {
  public:
    /// With no parent the main window owns it.
    explicit CAboutDlg(CWnd* pParent = nullptr);
};
