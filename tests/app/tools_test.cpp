// The Tools menu starts the companion programs that stand beside the program's own file.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app_host.h"
#include "res/resource.h"
#include "temp_dir.h"

namespace {

std::filesystem::path OwnDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Waits a generous while for a file a started program writes; false when it never comes.
bool AppearsWithin(const std::string& path, int nSeconds) {
    for (int i = 0; i < nSeconds * 20; ++i) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(Tools, HexCalculatorStartsTheCompanionBesideTheProgram) {
    TempDir dir;
    const std::string marker = dir.File("started");
    const std::filesystem::path companion = OwnDirectory() / "abacus.dat";
    {
        std::ofstream script(companion);
        // Its own path, then the signals it was started with ignored.
        script << "#!/bin/sh\n{ echo \"$0\"; grep SigIgn /proc/$$/status; } > '" << marker
               << ".part' && mv '" << marker << ".part' '" << marker << "'\n";
    }
    ASSERT_EQ(chmod(companion.c_str(), 0755), 0);
    AppHost host;
    ASSERT_TRUE(host.Start());
    EXPECT_TRUE(host.m_backend.SendCommand(ID_TOOLS_HEXCALC));
    const bool bStarted = AppearsWithin(marker, 10);
    std::filesystem::remove(companion);
    ASSERT_TRUE(bStarted);
    std::ifstream in(marker);
    std::string argv0;
    std::getline(in, argv0);
    EXPECT_EQ(argv0, companion.string());  // its own path, and nothing else
    // The program ignores these for its own writes; the companion must not inherit that.
    std::string ignoredField;
    std::string ignoredMask;
    in >> ignoredField >> ignoredMask;
    ASSERT_EQ(ignoredField, "SigIgn:");
    const unsigned long long mask = std::stoull(ignoredMask, nullptr, 16);
    EXPECT_EQ(mask & (1ull << (SIGPIPE - 1)), 0u);
    EXPECT_EQ(mask & (1ull << (SIGXFSZ - 1)), 0u);
}

TEST(Tools, AMissingCompanionIsIgnored) {
    ASSERT_FALSE(std::filesystem::exists(OwnDirectory() / "radix.dat"));
    AppHost host;
    ASSERT_TRUE(host.Start());
    EXPECT_TRUE(host.m_backend.SendCommand(ID_TOOLS_BASECONV));
    EXPECT_TRUE(host.m_backend.GetShownBoxes().empty());
}

}  // namespace
