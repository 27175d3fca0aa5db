/*
 * Puts copies on the system clipboard as a lazy QMimeData that carries the raw bytes and makes the
 * text only when first asked. Bytes are read back straight from that object, or through the
 * private MIME type when another program put them there. The dataChanged signal keeps a flag
 * saying whether usable text or bytes are present, so HasTextOrBytes needs no query.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace {

const QString TEXT_MIME = QStringLiteral("text/plain");

/// What a copy puts on the clipboard: the bytes as they are, and the text, made the first time
/// a program asks for it.
class CopiedBytes : public QMimeData {
  public:
    CopiedBytes(std::vector<std::uint8_t> bytes, ClipboardTextMaker makeText)
        : m_bytes(std::move(bytes)), m_makeText(std::move(makeText)) {}

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

    QStringList formats() const override { return {TEXT_MIME, CLIPBOARD_BYTES_MIME}; }
    bool hasFormat(const QString& strMime) const override { return formats().contains(strMime); }

  protected:
    // Bytes come back for the private type on every call. The text is made on the first text
    // request, and the maker is then dropped so later requests reuse m_strText. A caller asking
    // for a QByteArray gets the text as UTF-8.
    QVariant retrieveData(const QString& strMime, QMetaType type) const override {
        if (strMime == CLIPBOARD_BYTES_MIME)
            return QByteArray(reinterpret_cast<const char*>(m_bytes.data()),
                              static_cast<qsizetype>(m_bytes.size()));
        if (strMime != TEXT_MIME)
            return {};
        if (m_makeText) {
            m_strText = QString::fromStdString(m_makeText(m_bytes));
            m_makeText = nullptr;
        }
        if (type.id() == QMetaType::QByteArray)
            return m_strText.toUtf8();
        return m_strText;
    }

  private:
    std::vector<std::uint8_t> m_bytes;
    // These are mutable because retrieveData is const yet makes and caches the text.
    mutable ClipboardTextMaker m_makeText;
    mutable QString m_strText;
};

}  // namespace

QtClipboardService::QtClipboardService() {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { OnChanged(); });
    // The constructor reads the clipboard once, so m_bAvailable reflects what was already there
    // before any change signal.
    OnChanged();
}

bool QtClipboardService::SetContents(std::vector<std::uint8_t> bytes, ClipboardTextMaker makeText) {
    // The clipboard owns the data from here on.
    QGuiApplication::clipboard()->setMimeData(
        new CopiedBytes(std::move(bytes), std::move(makeText)));
    // This is called directly as well, so m_bAvailable holds right after a copy without waiting
    // for the signal.
    OnChanged();
    return true;
}

std::optional<std::vector<std::uint8_t>> QtClipboardService::GetBytes() const {
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    // Our own copy is read in place, without passing through the system's format.
    if (const auto* pOurs = dynamic_cast<const CopiedBytes*>(pData))
        return pOurs->Bytes();
    if (pData == nullptr || !pData->hasFormat(CLIPBOARD_BYTES_MIME))
        return std::nullopt;
    const QByteArray data = pData->data(CLIPBOARD_BYTES_MIME);
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

std::optional<std::string> QtClipboardService::GetText() const {
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    if (pData == nullptr || !pData->hasText())
        return std::nullopt;
    return pData->text().toStdString();
}

void QtClipboardService::OnChanged() {
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    m_bAvailable = pData != nullptr && (pData->hasText() || pData->hasFormat(CLIPBOARD_BYTES_MIME));
}
