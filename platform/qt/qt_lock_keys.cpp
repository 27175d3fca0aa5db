/*
 * Reads lock-key state from the kernel's LED directory. Each LED whose name ends in the key's
 * suffix is checked, and the key counts as on if any of them shows a brightness above zero.
 */
#include "platform/qt/qt_lock_keys.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

const char* LedSuffixOf(LockKey key) {
    switch (key) {
        case LockKey::Caps:
            return "::capslock";
        case LockKey::Num:
            return "::numlock";
        case LockKey::Scroll:
            return "::scrolllock";
    }
    return "";
}

bool IsLedLit(const std::filesystem::path& led) {
    std::ifstream file(led / "brightness");
    int nBrightness = 0;
    // A missing or non-numeric brightness file reads as unlit.
    return file >> nBrightness && nBrightness > 0;
}

}  // namespace

bool IsLockKeyOn(LockKey key) {
    const std::string strSuffix = LedSuffixOf(key);
    std::error_code error;
    std::filesystem::directory_iterator it("/sys/class/leds", error);
    // Without a readable /sys/class/leds, every key reads as off.
    if (error)
        return false;
    for (const auto& entry : it) {
        const std::string strName = entry.path().filename().string();
        if (strName.ends_with(strSuffix) && IsLedLit(entry.path()))
            return true;
    }
    return false;
}
