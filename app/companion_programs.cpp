#include "app/companion_programs.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "app/write_signals.h"

extern char** environ;

namespace {

std::string OwnDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

void StartCompanionProgram(const std::string& strFileName) {
    const std::string dir = OwnDirectory();
    if (dir.empty())
        return;
    const std::string path = dir + "/" + strFileName;
    // A go-between child starts the program and exits at once, so the program is adopted by
    // init and never lingers as a zombie of ours.
    const pid_t go = fork();
    if (go < 0)
        return;
    if (go == 0) {
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        // The signals the program ignores for itself would stay ignored across the start, and
        // a program that expects to end on a closed pipe would then run on; it gets defaults.
        posix_spawnattr_t attr;
        const sigset_t defaults = WriteSignals();
        posix_spawnattr_init(&attr);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
        pid_t pid = 0;
        posix_spawn(&pid, path.c_str(), nullptr, &attr, argv, environ);
        _exit(0);
    }
    int status = 0;
    waitpid(go, &status, 0);
}
