/*
 * Converts a field's UTF-8 text to Windows-1252 bytes. When a character has no byte, it quotes
 * that character in a warning and moves the focus back to the field.
 */
#include "dialogs/field_bytes.h"

#include <optional>

#include "model/cp1252.h"
#include "platform/afx_ids.h"
#include "platform/app.h"

bool ReadFieldBytes(CDlgItem& field, const std::string& strText, std::string& bytes) {
    const std::optional<std::string> converted = Utf8ToCp1252(strText);
    if (converted) {
        bytes = *converted;
        return true;
    }
    // Name the first character that has no byte, so the user knows what to take out.
    const std::string strPrefix = Utf8ToCp1252Prefix(strText);
    // Converting the good prefix back to UTF-8 gives the byte index where the bad character
    // starts. The loop then takes its continuation bytes (10xxxxxx) so the message quotes it
    // whole.
    const std::string strGood = Cp1252ToUtf8(strPrefix);
    std::size_t nEnd = strGood.size() + 1;
    while (nEnd < strText.size() && (static_cast<unsigned char>(strText[nEnd]) & 0xC0) == 0x80)
        ++nEnd;
    AfxMessageBox("The character \"" + strText.substr(strGood.size(), nEnd - strGood.size()) +
                      "\" has no byte in the Windows-1252 character set, so it cannot be "
                      "searched for or written.",
                  MB_OK | MB_ICONWARNING);
    field.SetFocus();
    return false;
}
