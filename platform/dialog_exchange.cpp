// Dialog data exchange: fields to controls when a dialog opens, controls to fields on OK.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/dialog.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// A decimal integer with an optional sign and blanks around it, within [nMin, nMax].
std::optional<std::int64_t> ParseInteger(const std::string& str, std::int64_t nMin,
                                         std::int64_t nMax) {
    // Example: " -42 " is trimmed to "-42"; the sign is skipped, only digits remain, and strtoll
    // gives -42. Empty text or a lone "+" leaves nDigits equal to nEnd and fails, and "4 2" fails
    // on its inner blank. Only spaces and tabs are trimmed.
    std::size_t nBegin = 0;
    std::size_t nEnd = str.size();
    while (nBegin < nEnd && IsBlank(str[nBegin]))
        ++nBegin;
    while (nEnd > nBegin && IsBlank(str[nEnd - 1]))
        --nEnd;
    std::size_t nDigits = nBegin;
    if (nDigits < nEnd && (str[nDigits] == '+' || str[nDigits] == '-'))
        ++nDigits;
    if (nDigits == nEnd)
        return std::nullopt;
    for (std::size_t i = nDigits; i < nEnd; ++i) {
        if (str[i] < '0' || str[i] > '9')
            return std::nullopt;
    }
    const std::string strNumber = str.substr(nBegin, nEnd - nBegin);
    // errno is cleared first because strtoll sets it only on overflow. A digit run beyond long
    // long gives ERANGE; otherwise the bounds check applies the limits of the field's type.
    errno = 0;
    const long long nValue = std::strtoll(strNumber.c_str(), nullptr, 10);
    if (errno == ERANGE || nValue < nMin || nValue > nMax)
        return std::nullopt;
    return nValue;
}

void FailWith(CDataExchange* pDX, const std::string& strMessage) {
    AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
    pDX->Fail();
}

template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value) {
    if (pDX->IsFailed())
        return;
    // PrepareCtrl comes first, so a parse failure puts the focus on this control.
    pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetItemText(nIDC, std::to_string(value));
        return;
    }
    // For an int field, "3000000000" is above the int maximum and fails instead of wrapping. On
    // failure, value keeps its old content.
    const std::optional<std::int64_t> nValue =
        ParseInteger(pDX->m_pDlgWnd->GetItemText(nIDC), std::numeric_limits<T>::min(),
                     std::numeric_limits<T>::max());
    if (!nValue) {
        FailWith(pDX, LoadResString(AFX_IDP_PARSE_INT));
        return;
    }
    value = static_cast<T>(*nValue);
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CDlgItem& rControl) {
    // Binding happens on loading and saving alike, so a control member is usable once
    // OnInitDialog's exchange has run.
    if (!pDX->IsFailed())
        rControl.Attach(pDX->m_pDlgWnd, nIDC);
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value) {
    if (pDX->IsFailed())
        return;
    pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = pDX->m_pDlgWnd->GetItemText(nIDC);
    else
        pDX->m_pDlgWnd->SetItemText(nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeInteger(pDX, nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::int64_t& value) {
    ExchangeInteger(pDX, nIDC, value);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    if (pDX->IsFailed())
        return;
    CDialog& dlg = *pDX->m_pDlgWnd;
    const std::vector<int> group = dlg.RadioGroupOf(nIDC);
    // Saving gives the index of the first checked button: with group {10, 11, 12} and 11 checked,
    // value becomes 1.
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (dlg.IsDlgButtonChecked(group[i])) {
                value = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    // Loading checks the button whose index equals value and clears the others; -1, or an index
    // past the group, clears them all.
    for (std::size_t i = 0; i < group.size(); ++i)
        dlg.SetItemChecked(group[i], static_cast<int>(i) == value);
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars) {
    if (pDX->IsFailed())
        return;
    if (!pDX->m_bSaveAndValidate) {
        // The limit goes to the control named by the last PrepareCtrl, so DDV_MaxChars must follow
        // the DDX_Text call of the same field.
        pDX->m_pDlgWnd->SetItemLimit(pDX->m_nIDLastControl, nChars);
        return;
    }
    // The count is in characters, not bytes: "héllo" is 6 bytes but 5 characters.
    if (DlgCharCount(value) <= nChars)
        return;
    std::string strMessage = LoadResString(AFX_IDP_PARSE_STRING_SIZE);
    // Only the first "%1" is replaced; a message without it is shown unchanged.
    const std::size_t nAt = strMessage.find("%1");
    if (nAt != std::string::npos)
        strMessage.replace(nAt, 2, std::to_string(nChars));
    FailWith(pDX, strMessage);
}

int DlgCharCount(const std::string& str) {
    int nChars = 0;
    for (const char c : str) {
        // Bytes of the form 10xxxxxx continue a multibyte sequence and are not counted, so each
        // UTF-8 character counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++nChars;
    }
    return nChars;
}
