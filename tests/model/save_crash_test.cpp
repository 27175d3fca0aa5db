// A save killed at every one of its system calls in turn, by a tracer, leaves a file that the
// next opening brings back wholly as it was or wholly saved, never a mix.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "save_crash_edits.h"
#include "temp_dir.h"

namespace {

// Runs args and returns its wait status, or -1 when it could not be started; what it prints is
// put in output.
int RunProgram(const std::vector<std::string>& args, std::string& output) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) {
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    output.clear();
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return status;
}

struct KillPoint {
    const char* name;
    // The edit set saved (see save_crash_edits.h).
    const char* edits;
    // The system call the driver is killed at, each of its calls in turn.
    const char* syscall;
    // Whether a kill there leaves the save to be finished (true) or undone (false): the journal
    // is written with the first and the file only after the journal is synced.
    bool finished;
    // What reopening the file reports: nothing once the journal is marked done.
    const char* report;
};

std::string AsanOptions() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return options != nullptr ? options : "";
}

class SaveCrash : public testing::TestWithParam<KillPoint> {
  protected:
    // Starts the driver with the arguments after args under the tracer, killed at the n-th
    // call of syscall; n 0 runs it untraced.
    int Driver(const std::vector<std::string>& driverArgs, const std::string& syscall, int n) {
        std::vector<std::string> args;
        if (n > 0) {
            args = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + syscall, "-e",
                    "inject=" + syscall + ":signal=SIGKILL:when=" + std::to_string(n),
                    // The leak check of a sanitizer build cannot run under a tracer.
                    "-E", "ASAN_OPTIONS=" + AsanOptions() + ":detect_leaks=0"};
        }
        args.push_back(SAVE_CRASH_DRIVER);
        args.insert(args.end(), driverArgs.begin(), driverArgs.end());
        return RunProgram(args, m_output);
    }

    bool JournalsLeft() const {
        return std::filesystem::exists(m_journals) && !std::filesystem::is_empty(m_journals);
    }

    TempDir m_dir;
    std::string m_file = m_dir.File("image.bin");
    std::string m_journals = m_dir.File("journals");
    std::string m_output;
};

TEST_P(SaveCrash, EveryKillLeavesTheFileWhollyOldOrWhollySaved) {
    const KillPoint& point = GetParam();
    const save_crash::EditSet set = save_crash::Edits(point.edits);
    ASSERT_FALSE(set.edits.empty());
    const std::vector<std::uint8_t> oldBytes = save_crash::OldBytes(set);
    const std::vector<std::uint8_t> newBytes = save_crash::NewBytes(set);
    int kills = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 2000) << "the save never ran to its end";
        ASSERT_TRUE(WriteWholeFile(m_file, oldBytes));
        std::filesystem::remove_all(m_journals);
        const int status = Driver({"save", point.edits, m_file, m_journals}, point.syscall, n);
        ASSERT_NE(status, -1);
        if (WIFEXITED(status)) {
            // Past the last call: the save ran undisturbed.
            ASSERT_EQ(WEXITSTATUS(status), 0) << "call " << n;
            EXPECT_TRUE(ReadWholeFile(m_file) == newBytes) << "after an undisturbed save";
            EXPECT_FALSE(JournalsLeft()) << "after an undisturbed save";
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "call " << n;
        ++kills;
        ASSERT_EQ(Driver({"recover", m_file, m_journals}, point.syscall, 0), 0) << "call " << n;
        EXPECT_EQ(m_output, point.report) << "call " << n;
        const std::vector<std::uint8_t> recovered = ReadWholeFile(m_file);
        ASSERT_TRUE(recovered == (point.finished ? newBytes : oldBytes))
            << "killed at call " << n << ": the file is "
            << (recovered == oldBytes   ? "as it was"
                : recovered == newBytes ? "wholly saved"
                                        : "a mix");
        ASSERT_FALSE(JournalsLeft()) << "call " << n;
    }
    EXPECT_GT(kills, 0) << "the save never made this call";
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SaveCrash,
    testing::Values(
        KillPoint{"JournalWrite", "scattered", "pwritev", false, "never-started 0\n"},
        KillPoint{"JournalSync", "scattered", "fdatasync", true, "completed 0\n"},
        KillPoint{"FolderAndFileSync", "scattered", "fsync", true, "completed 0\n"},
        KillPoint{"InPlaceWriteAndDoneMark", "scattered", "pwrite64", true, "completed 0\n"},
        KillPoint{"JournalRemoval", "scattered", "unlink", true, ""},
        // Several journal pieces on their way at once, and the file written in stretches.
        KillPoint{"LongRunJournalWrite", "long", "pwritev", false, "never-started 0\n"},
        KillPoint{"LongRunInPlaceWrite", "long", "pwrite64", true, "completed 0\n"}),
    [](const testing::TestParamInfo<KillPoint>& row) { return std::string(row.param.name); });

}  // namespace
