#include "platform/qt/qt_dialog.h"

#include "platform/qt/qt_backend.h"

std::unique_ptr<IDialogPeer> QtDialogService::CreateDialogPeer(CDialog& /*dlg*/,
                                                               const DialogTemplate& /*tmpl*/) {
    // Laid out in the next step; until then no dialog can be shown (DoModal returns -1).
    return nullptr;
}
