#pragma once
// Dialogs laid out from the templates of res/ as QDialogs.

#include <memory>

#include "platform/dialog_service.h"

class QtBackend;

class QtDialogService : public IDialogService {
  public:
    explicit QtDialogService(QtBackend& backend) : m_backend(backend) {}

    std::unique_ptr<IDialogPeer> CreateDialogPeer(CDialog& dlg,
                                                  const DialogTemplate& tmpl) override;
    bool IsDialogActive() const override { return m_nActive > 0; }

    /// Counts the dialogs from the creation of their peer to its destruction.
    void AddActive(int nDelta) { m_nActive += nDelta; }

  private:
    QtBackend& m_backend;
    int m_nActive = 0;
};
