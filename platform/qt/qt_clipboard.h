#pragma once
// The clipboard on QClipboard: the text as plain text, made when asked for, the bytes under the
// private MIME type.

#include <QObject>

#include "platform/clipboard.h"

class QtClipboardService : public QObject, public IClipboardService {
  public:
    QtClipboardService();

    bool SetContents(std::vector<std::uint8_t> bytes, ClipboardTextMaker makeText) override;
    std::optional<std::vector<std::uint8_t>> GetBytes() const override;
    std::optional<std::string> GetText() const override;
    /// Kept up to date as the clipboard changes, so asking costs no round trip to the system.
    bool HasTextOrBytes() const override { return m_bAvailable; }

  private:
    void OnChanged();

    bool m_bAvailable = false;
};
