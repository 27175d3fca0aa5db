// The standard modal boxes: message boxes and the open-file dialog.

#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>

#include "platform/afx_ids.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_convert.h"

namespace {

QMessageBox::Icon IconOf(UINT nType) {
    switch (nType & MB_ICONMASK) {
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        default:
            return QMessageBox::NoIcon;
    }
}

/// The button as the layer numbers it; a box closed without a button (Escape, the close box)
/// answers its way out: Cancel, else No, else OK.
int ResultOf(int nButton, UINT nType) {
    switch (nButton) {
        case QMessageBox::Ok:
            return IDOK;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        case QMessageBox::Cancel:
            return IDCANCEL;
        default:
            return DismissedAnswer(nType);
    }
}

QMessageBox::StandardButtons ButtonsOf(UINT nType) {
    switch (nType & MB_TYPEMASK) {
        case MB_YESNOCANCEL:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MB_YESNO:
            return QMessageBox::Yes | QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

/// The filter's patterns as Qt matches them. "*.*" means every file where the filter comes
/// from; here it would hide files without a dot, so it becomes "*".
QString MatchPatterns(const std::string& strPattern) {
    QStringList patterns = ToQString(strPattern).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    }
    return patterns.isEmpty() ? QStringLiteral("*") : patterns.join(QLatin1Char(' '));
}

}  // namespace

int QtBackend::MessageBox(const MessageBoxRequest& request) {
    QMessageBox box(IconOf(request.nType), ToQString(request.strCaption),
                    ToQString(request.strText), ButtonsOf(request.nType), GetMainWindow());
    return ResultOf(box.exec(), request.nType);
}

std::optional<std::string> QtBackend::GetOpenFileName(const std::string& strFilterName,
                                                      const std::string& strFilterPattern) {
    QFileDialog dialog(GetMainWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The list shows the filter's own name; the patterns Qt matches stay out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(ToQString(strFilterName) + QStringLiteral(" (") +
                         MatchPatterns(strFilterPattern) + QLatin1Char(')'));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}
