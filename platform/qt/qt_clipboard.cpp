#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

QtClipboardService::QtClipboardService() {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { OnChanged(); });
    OnChanged();
}

bool QtClipboardService::SetContents(std::string strText, std::vector<std::uint8_t> bytes) {
    auto* pData = new QMimeData;
    pData->setText(QString::fromStdString(strText));
    pData->setData(CLIPBOARD_BYTES_MIME, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(pData);  // the clipboard owns it from here on
    OnChanged();
    return true;
}

std::optional<std::vector<std::uint8_t>> QtClipboardService::GetBytes() const {
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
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
