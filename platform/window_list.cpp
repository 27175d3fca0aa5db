/*
 * Builds Window-menu captions, giving a mnemonic only to numbers up to 9 and doubling each title
 * ampersand.
 */
#include "platform/window_list.h"

std::string WindowListCaption(int nNumber, const std::string& strTitle) {
    std::string caption = nNumber <= 9 ? "&" : "";
    caption += std::to_string(nNumber) + " ";
    for (const char ch : strTitle) {
        caption += ch;
        if (ch == '&')
            caption += '&';
    }
    return caption;
}
