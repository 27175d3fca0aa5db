#pragma once
// What a backend implements for modal dialogs: a window laid out from a template, which shows
// the state the layer gives it and reports the user's input to the layer's CDialog.

#include <memory>
#include <string>

#include "platform/resources.h"

class CDialog;

/// One running dialog as the backend shows it. Nothing set here is reported back to the layer.
class IDialogPeer {
  public:
    virtual ~IDialogPeer() = default;
    virtual void SetText(int nID, const std::string& strText) = 0;
    virtual void SetEnabled(int nID, bool bEnabled) = 0;
    virtual void SetChecked(int nID, bool bChecked) = 0;
    /// Makes edit nID refuse typed characters beyond nChars (0: no limit).
    virtual void SetLimitText(int nID, int nChars) = 0;
    virtual void SetFocus(int nID) = 0;
    /// Shows the dialog (calling the dialog's DispatchShowWindow as it appears) and runs until
    /// End; returns at once when End came before.
    virtual void RunModal() = 0;
    /// Hides the dialog and lets RunModal return; nResult is what DoModal returns.
    virtual void End(int nResult) = 0;
};

class IDialogService {
  public:
    virtual ~IDialogService() = default;
    /// Creates the hidden window of dialog dlg from tmpl: its controls show the template's texts
    /// and states, and report the user's input to dlg. Null when it cannot be created.
    virtual std::unique_ptr<IDialogPeer> CreateDialogPeer(CDialog& dlg,
                                                          const DialogTemplate& tmpl) = 0;
};
