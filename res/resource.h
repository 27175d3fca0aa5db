#pragma once
// The program's resource and command ids.

#include "platform/afx_ids.h"

constexpr UINT IDD_ABOUTBOX = 100;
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
