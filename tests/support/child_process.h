#pragma once

#include <grp.h>
#include <limits.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <type_traits>

// Some faults only a whole process can have: another user id, a file size limit. Such a case runs
// in a forked child so the test runner itself keeps its rights and limits; the child hands its
// findings back through a pipe as one plain struct, and the parent makes the assertions.

// Runs body in a child process and returns what it returned, or nullopt if the child died or
// was stopped by the alarm after timeoutSeconds (a call that blocks shows up as a failure, not a
// hang).
template <typename Body>
auto RunInChild(Body body, unsigned timeoutSeconds = 20) -> std::optional<decltype(body())> {
    using Report = decltype(body());
    static_assert(std::is_trivially_copyable_v<Report>);
    static_assert(sizeof(Report) <= PIPE_BUF, "one write must carry the whole report");
    int fds[2];
    if (::pipe(fds) != 0) {
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(timeoutSeconds);
        const Report report = body();
        const bool sent = ::write(fds[1], &report, sizeof report) == sizeof report;
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    Report report{};
    const bool received = pid > 0 && ::read(fds[0], &report, sizeof report) == sizeof report;
    ::close(fds[0]);
    int status = 0;
    const bool exitedCleanly = pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                               WEXITSTATUS(status) == 0;
    if (!received || !exitedCleanly) {
        return std::nullopt;
    }
    return report;
}

// Inside a child: gives up root for the unprivileged user, since root may write any file
// whatever its mode bits; true when the process now runs without root rights.
inline bool BecomeUnprivileged() {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
           ::geteuid() == kNobody;
}
