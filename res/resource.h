#pragma once
// The program's resource and command ids.

#include "platform/afx_ids.h"

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_FIND_DATA = 139;
constexpr UINT IDD_COPY_BYTES = 140;
constexpr UINT IDD_JUMP = 141;
constexpr UINT IDD_REPLACE_DATA = 142;
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_BYTEFRAME = 129;

constexpr UINT ID_VIEW_HEX = 32783;
constexpr UINT ID_VIEW_DEC = 32784;
constexpr UINT ID_VIEW_BIN = 32785;
constexpr UINT ID_VIEW_TEXT = 32786;
constexpr UINT ID_VIEW_JUMP = 32789;
constexpr UINT ID_EDIT_FINDNEXT = 32793;
constexpr UINT ID_TOOLS_HEXCALC = 32794;
constexpr UINT ID_TOOLS_BASECONV = 32795;
constexpr UINT ID_EDIT_TRUNCATE = 32796;

constexpr UINT ID_INDICATOR_FILESIZE = 61216;

// Controls of the dialogs. Ids repeat across dialogs; within one dialog each is unique.
constexpr int IDC_FIND_TEXT = 1001;     // Find data: the text field
constexpr int IDC_FIND_HEX = 1002;      // Find data: the hex field
constexpr int IDC_RADIO_TEXT = 1003;    // Find data: "Text:"
constexpr int IDC_RADIO_HEX = 1004;     // Find data: "Hex:"
constexpr int IDC_FIND_WHAT = 1001;     // Replace data: "Find what:"
constexpr int IDC_REPLACE_WITH = 1002;  // Replace data: "Replace with:"
constexpr int IDC_JUMP_OFFSET = 1001;   // Jump to offset: the offset field
constexpr int IDC_COPY_TO = 1002;       // Copy bytes: the end offset field
constexpr int IDC_RADIO_COUNT = 1008;   // Copy bytes: "Bytes to copy:"
constexpr int IDC_RADIO_TO = 1009;      // Copy bytes: "From current offset to:"
constexpr int IDC_COPY_COUNT = 1010;    // Copy bytes: the count field
