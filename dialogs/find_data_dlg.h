#pragma once
// CFindDataDlg: asks for a byte pattern, typed as text or as hexadecimal digits.
//
// The two fields are kept in step as the user types, and the field the program writes is always
// the disabled one, so the two change handlers never feed each other. A text pattern is the
// text's bytes and is found whatever the case of its ASCII letters; a hex pattern is exactly the
// bytes its digits spell, zero bytes included, which the text field (ending at the first zero
// byte) cannot always show.

#include <string>

#include "platform/dialog.h"

class CFindDataDlg : public CDialog {
  public:
    explicit CFindDataDlg(CWnd* pParent = nullptr);

    /// Pre-fills the dialog with the last pattern (bytes) and its kind (FIND_KIND_TEXT or
    /// FIND_KIND_HEX): the text field shows the pattern, the radio of its kind is selected.
    void SetPattern(const std::string& strPattern, int nKind);
    /// After OK: the bytes to look for (empty when there is nothing to look for).
    const std::string& GetPattern() const { return m_strPattern; }
    /// After OK: the kind of the pattern.
    int GetKind() const;

    CEdit m_editHex;
    CEdit m_editText;
    std::string m_strText;
    int m_nTextRadio = 0;
    int m_nHexRadio = -1;
    std::string m_strHex;

    static constexpr int MAX_TEXT_CHARS = 127;
    static constexpr int MAX_HEX_CHARS = 511;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(bool bShow, UINT nStatus) override;
    bool OnCommand(int nID, UINT nCode) override;
    void OnOK() override;

  private:
    void OnTextRadio();
    void OnHexRadio();
    void OnChangeText();
    void OnChangeHex();
    /// Sets m_strPattern from the saved fields; false, having told the user why, when they do
    /// not spell bytes.
    bool ReadPattern();

    std::string m_strLastPattern;  // the pattern the dialog was pre-filled with
    std::string m_strPattern;
    static const DlgNotifyEntry<CFindDataDlg> s_notify[];
};
