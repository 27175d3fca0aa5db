#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QMetaObject>
#include <QSettings>

#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/qt/qt_app_icon.h"
#include "platform/qt/qt_child_frame.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_view_widget.h"

QtBackend::QtBackend(int& argc, char** argv) : m_pApp(std::make_unique<QApplication>(argc, argv)) {
    // Closing the last window ends the program only when the layer says so.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every window without an icon of its own shows this one: the frames and the dialogs.
    QApplication::setWindowIcon(AppIcon());
}

QtBackend::~QtBackend() {
    m_pSettings.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<IMainFramePeer> QtBackend::CreateMainFramePeer(CMDIFrameWnd& frame) {
    auto pPeer = std::make_unique<QtMainFramePeer>(frame);
    m_pMainWindow = pPeer->GetWindow();
    return pPeer;
}

std::unique_ptr<IWindowPeer> QtBackend::CreateWindowPeer(CWnd& wnd, CMDIChildWnd& parent) {
    auto* pParentPeer = dynamic_cast<QtChildFramePeer*>(parent.GetPeer());
    if (pParentPeer == nullptr || pParentPeer->GetWindow() == nullptr)
        return nullptr;
    return std::make_unique<QtWindowPeer>(wnd, *this, *pParentPeer->GetWindow());
}

const QtViewFont& QtBackend::GetViewFont() {
    if (!m_viewFont) {
        QFont font(QStringLiteral("Courier New"));
        font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
        font.setPointSize(10);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        // Hinted advances are whole pixels, so a run of text fills its cells exactly.
        font.setHintingPreference(QFont::PreferFullHinting);
        m_viewFont = MeasureFont(font);
    }
    return *m_viewFont;
}

ViewFont QtBackend::CreateViewFont() {
    const QtViewFont& font = GetViewFont();
    return {QFontInfo(font.font).family().toStdString(), font.font.pointSize(), font.cxChar,
            font.cyChar};
}

bool QtBackend::IsControlDown() const {
    return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

bool QtBackend::IsModalActive() const {
    // A dialog counts from its creation, before Qt shows it, until it is gone.
    return QApplication::activeModalWidget() != nullptr || CDialog::IsAnyRunning();
}

void QtBackend::Post(std::function<void()> fn) {
    QMetaObject::invokeMethod(m_pApp.get(), std::move(fn), Qt::QueuedConnection);
}

int QtBackend::Run() {
    // Asked to quit before the loop ran (the program gave up while starting): the work already
    // queued still runs, then the loop is skipped.
    if (m_nQuitBeforeRun) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return *m_nQuitBeforeRun;
    }
    m_bLoopRunning = true;
    const int nExitCode = QApplication::exec();
    m_bLoopRunning = false;
    // Windows the layer let go of during the last messages are deleted now, not leaked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return nExitCode;
}

void QtBackend::Quit(int nExitCode) {
    if (m_bLoopRunning) {
        QCoreApplication::exit(nExitCode);
        return;
    }
    // QCoreApplication::exit outside the loop would be lost, or would end the next modal box's
    // loop instead; Run remembers it.
    m_nQuitBeforeRun = nExitCode;
}

IClipboardService& QtBackend::GetClipboardService() {
    if (m_pClipboard == nullptr)
        m_pClipboard = std::make_unique<QtClipboardService>();
    return *m_pClipboard;
}
