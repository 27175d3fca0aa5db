#include "platform/qt/qt_dialog.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QValidator>
#include <algorithm>

#include "platform/dialog.h"
#include "platform/qt/qt_app_icon.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_widget_lifetime.h"

namespace {

constexpr int kIconSize = 32;

/// A radio button whose check the layer sets: a click only reports itself.
class QtDlgRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void nextCheckState() override {}
};

/// Refuses typed text beyond a number of characters; text the program sets is not validated,
/// so it is shown whole, as the layer keeps it, and an edit that shortens it is let through.
class QtLengthValidator : public QValidator {
  public:
    QtLengthValidator(int nChars, QLineEdit* pEdit)
        : QValidator(pEdit), m_nChars(nChars), m_nShown(pEdit->text().size()) {
        // The size of the text shown before an edit, whoever set it.
        connect(pEdit, &QLineEdit::textChanged, this,
                [this](const QString& str) { m_nShown = str.size(); });
    }
    State validate(QString& strInput, int& /*nPos*/) const override {
        return strInput.size() <= m_nChars || strInput.size() < m_nShown ? Acceptable : Invalid;
    }

  private:
    int m_nChars;
    qsizetype m_nShown;
};

/// One running dialog: the window, and the layer's state shown on it.
class QtDialogPeer : public IDialogPeer {
  public:
    QtDialogPeer(CDialog& dlg, const DialogTemplate& tmpl, QWidget* pParent)
        : m_pWindow(new QtDialogWindow(dlg, tmpl, pParent)) {}
    ~QtDialogPeer() override {
        if (m_pWindow != nullptr) {
            m_pWindow->Detach();
            RetireWidget(m_pWindow);
        }
    }
    QtDialogPeer(const QtDialogPeer&) = delete;
    QtDialogPeer& operator=(const QtDialogPeer&) = delete;

    void SetText(int nID, const std::string& strText) override {
        // Neither widget reports text set here: the layer reports it itself.
        if (auto* pEdit = qobject_cast<QLineEdit*>(Control(nID)))
            pEdit->setText(ToQString(strText));
        else if (auto* pButton = qobject_cast<QAbstractButton*>(Control(nID)))
            pButton->setText(ToQString(strText));
        else if (auto* pLabel = qobject_cast<QLabel*>(Control(nID)))
            pLabel->setText(ToQString(strText));
    }
    void SetEnabled(int nID, bool bEnabled) override {
        if (QWidget* pControl = Control(nID))
            pControl->setEnabled(bEnabled);
    }
    void SetChecked(int nID, bool bChecked) override {
        if (auto* pButton = qobject_cast<QAbstractButton*>(Control(nID)))
            pButton->setChecked(bChecked);
    }
    void SetLimitText(int nID, int nChars) override {
        auto* pEdit = qobject_cast<QLineEdit*>(Control(nID));
        if (pEdit == nullptr)
            return;
        delete pEdit->validator();
        pEdit->setValidator(nChars > 0 ? new QtLengthValidator(nChars, pEdit) : nullptr);
    }
    void SetFocus(int nID) override {
        if (QWidget* pControl = Control(nID))
            pControl->setFocus(Qt::OtherFocusReason);
    }
    void RunModal() override {
        if (!m_bEnded && m_pWindow != nullptr)
            m_pWindow->exec();
    }
    void End(int nResult) override {
        m_bEnded = true;
        if (m_pWindow != nullptr)
            m_pWindow->Finish(nResult);
    }

  private:
    QWidget* Control(int nID) const {
        return m_pWindow != nullptr ? m_pWindow->Control(nID) : nullptr;
    }

    QPointer<QtDialogWindow> m_pWindow;
    bool m_bEnded = false;
};

}  // namespace

// Dialog units.

QFont DialogFont(const DialogTemplate& tmpl) {
    QFont font(ToQString(tmpl.strFontFace), tmpl.nPointSize);
    if (QFontInfo(font).family().compare(ToQString(tmpl.strFontFace), Qt::CaseInsensitive) != 0) {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                          QStringLiteral("Noto Sans"), QStringLiteral("sans-serif")});
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

DialogUnits DialogUnits::Measure(const QFont& font) {
    // The average width of the 52 letters, rounded, as dialog units have always been measured.
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    return {(metrics.horizontalAdvance(kLetters) + 26) / 52, metrics.height()};
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    const auto scaleX = [this](int n) { return (n * cxChar + 2) / 4; };
    const auto scaleY = [this](int n) { return (n * cyChar + 4) / 8; };
    return {scaleX(x), scaleY(y), scaleX(cx), scaleY(cy)};
}

// The window.

QtDialogWindow::QtDialogWindow(CDialog& dlg, const DialogTemplate& tmpl, QWidget* pParent)
    : QDialog(pParent), m_pDlg(&dlg) {
    // A caption with a close box, no context help, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(ToQString(tmpl.strTitle));
    setFont(DialogFont(tmpl));
    const DialogUnits units = DialogUnits::Measure(font());
    setFixedSize(units.ToPixels(0, 0, tmpl.cx, tmpl.cy).size());
    for (const DlgControlDef& def : tmpl.controls)
        AddControl(def, units);
}

void QtDialogWindow::AddControl(const DlgControlDef& def, const DialogUnits& units) {
    QWidget* pControl = CreateControl(def);
    QRect rc = units.ToPixels(def.x, def.y, def.cx, def.cy);
    // A face standing in for the template's runs wider, and Qt's radio indicator is larger:
    // a caption grows to the right as far as the dialog allows rather than being cut off.
    if (def.eKind == DlgControlKind::RadioButton || def.eKind == DlgControlKind::Label) {
        const int cxNeeded = pControl->sizeHint().width();
        if (cxNeeded > rc.width())
            rc.setWidth(std::min(cxNeeded, width() - rc.left()));
    }
    pControl->setGeometry(rc);
    pControl->setEnabled((def.nStyle & WS_DISABLED) == 0);
    if (pControl->focusPolicy() != Qt::NoFocus) {
        // Tab stops where the template says; a click still focuses the control.
        pControl->setFocusPolicy((def.nStyle & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
        if (m_pLastInTabOrder != nullptr)
            setTabOrder(m_pLastInTabOrder, pControl);
        m_pLastInTabOrder = pControl;
    }
    if (def.nID != IDC_STATIC)
        m_controls[def.nID] = pControl;
}

QWidget* QtDialogWindow::CreateControl(const DlgControlDef& def) {
    const int nID = def.nID;
    const QString strText = ToQString(def.strText);
    switch (def.eKind) {
        case DlgControlKind::DefPushButton:
        case DlgControlKind::PushButton: {
            auto* pButton = new QPushButton(strText, this);
            pButton->setDefault(def.eKind == DlgControlKind::DefPushButton);
            connect(pButton, &QPushButton::clicked, this, [this, nID] {
                if (m_pDlg != nullptr)
                    m_pDlg->DispatchClicked(nID);
            });
            return pButton;
        }
        case DlgControlKind::RadioButton: {
            auto* pRadio = new QtDlgRadioButton(strText, this);
            pRadio->setAutoExclusive(false);
            connect(pRadio, &QRadioButton::clicked, this, [this, nID] {
                if (m_pDlg != nullptr)
                    m_pDlg->DispatchClicked(nID);
            });
            return pRadio;
        }
        case DlgControlKind::Edit: {
            auto* pEdit = new QLineEdit(strText, this);
            connect(pEdit, &QLineEdit::textEdited, this, [this, nID](const QString& str) {
                if (m_pDlg != nullptr)
                    m_pDlg->DispatchTextChanged(nID, ToStdString(str));
            });
            return pEdit;
        }
        case DlgControlKind::Icon: {
            auto* pIcon = new QLabel(this);
            pIcon->setPixmap(AppIcon().pixmap(kIconSize, kIconSize));
            pIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return pIcon;
        }
        case DlgControlKind::Label:
            break;
    }
    return new QLabel(strText, this);
}

QWidget* QtDialogWindow::Control(int nID) const {
    auto it = m_controls.find(nID);
    return it != m_controls.end() ? it->second : nullptr;
}

int QtDialogWindow::IdOf(const QWidget* pWidget) const {
    for (const auto& [nID, pControl] : m_controls) {
        if (pControl == pWidget)
            return nID;
    }
    return 0;
}

void QtDialogWindow::reject() {
    if (m_pDlg != nullptr)
        m_pDlg->DispatchCancel();
}

void QtDialogWindow::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    if (pEvent->spontaneous() || m_pDlg == nullptr)
        return;
    m_bShowing = true;
    m_pDlg->DispatchShowWindow();
    m_bShowing = false;
}

void QtDialogWindow::Finish(int nResult) {
    if (m_bShowing) {
        // The modal loop has not started yet, so closing now would leave it running without a
        // window: close once it runs.
        QMetaObject::invokeMethod(
            this, [this, nResult] { done(nResult); }, Qt::QueuedConnection);
        return;
    }
    if (isVisible())
        done(nResult);
}

// The service.

std::unique_ptr<IDialogPeer> QtDialogService::CreateDialogPeer(CDialog& dlg,
                                                               const DialogTemplate& tmpl) {
    // Over the dialog that is up, if any, so a dialog opened from a dialog stays on top.
    QWidget* pParent = QApplication::activeModalWidget();
    if (pParent == nullptr)
        pParent = m_backend.GetMainWindow();
    return std::make_unique<QtDialogPeer>(dlg, tmpl, pParent);
}
