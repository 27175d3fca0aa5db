/*
 * A window-modal QProgressDialog is shown for each indication, and the service counts how many are
 * open so that ProcessEvents lets user input through only while one is up. The dialog's cancel
 * signals set a flag that the work polls through IsCancelled. SetProgress scales any 64-bit
 * done/total pair onto the bar's fixed range. The dialog is held by a QPointer, so calls made
 * after Qt has destroyed it are skipped.
 */
#include "platform/qt/qt_progress.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>

#include "platform/afx_ids.h"
#include "platform/qt/qt_convert.h"
#include "platform/resources.h"

namespace {

constexpr int kBarSteps = 1000;  // the bar's range; any 64-bit total is scaled onto it

class QtProgressIndicator : public IProgressIndicator {
  public:
    QtProgressIndicator(QtProgressService& service, const std::string& strText, QWidget* pParent)
        : m_service(service), m_pDialog(new QProgressDialog(pParent)) {
        m_pDialog->setWindowTitle(ToQString(LoadResString(AFX_IDS_APP_TITLE)));
        m_pDialog->setLabelText(ToQString(strText));
        m_pDialog->setRange(0, kBarSteps);
        m_pDialog->setValue(0);
        // Without auto close and reset, a full bar would close or clear the dialog before the
        // indicator goes.
        m_pDialog->setAutoClose(false);
        m_pDialog->setAutoReset(false);
        // Zero minimum duration shows the dialog at once instead of after Qt's default delay.
        m_pDialog->setMinimumDuration(0);
        m_pDialog->setWindowModality(Qt::WindowModal);
        // Cancel, Escape and the close box all end up here.
        QObject::connect(m_pDialog, &QProgressDialog::canceled, [this] { m_bCancelled = true; });
        QObject::connect(m_pDialog, &QDialog::rejected, [this] { m_bCancelled = true; });
        // Counted before show, so events processed while the dialog appears already let input
        // through.
        m_service.Opened();
        m_pDialog->show();
    }
    ~QtProgressIndicator() override {
        m_service.Closed();
        if (m_pDialog != nullptr) {
            m_pDialog->disconnect();
            m_pDialog->hide();
            m_pDialog->deleteLater();
        }
    }
    QtProgressIndicator(const QtProgressIndicator&) = delete;
    QtProgressIndicator& operator=(const QtProgressIndicator&) = delete;

    void SetProgress(std::uint64_t nDone, std::uint64_t nTotal) override {
        if (m_pDialog == nullptr || nTotal == 0)
            return;
        // Done is clamped to total and the arithmetic is in long double, so done × 1000 cannot
        // overflow; for example, 3e9 done of 6e9 gives 500.
        const long double fDone = static_cast<long double>(nDone <= nTotal ? nDone : nTotal);
        m_pDialog->setValue(static_cast<int>(fDone * kBarSteps / static_cast<long double>(nTotal)));
    }
    bool IsCancelled() const override { return m_bCancelled; }

  private:
    QtProgressService& m_service;
    QPointer<QProgressDialog> m_pDialog;
    bool m_bCancelled = false;
};

}  // namespace

std::unique_ptr<IProgressIndicator> QtProgressService::Show(const std::string& strText) {
    // The parent is asked for on each Show; without fnParent the dialog has none.
    return std::make_unique<QtProgressIndicator>(*this, strText,
                                                 m_fnParent ? m_fnParent() : nullptr);
}

void QtProgressService::ProcessEvents() {
    // Until the modal indication is up, input would reach the program behind the work.
    QCoreApplication::processEvents(m_nOpen > 0 ? QEventLoop::AllEvents
                                                : QEventLoop::ExcludeUserInputEvents);
}
