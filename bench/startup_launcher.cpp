// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program with BATTENLEY_STARTUP_PROBE=1 and prints two numbers:
// the microseconds from just before it was started to the monotonic time it
// printed (its window first drawn), and its peak resident memory in KiB.
// Plain POSIX, so that it measures every program the same way.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    int out[2];
    if (pipe(out) != 0)
        return 2;
    setenv("BATTENLEY_STARTUP_PROBE", "1", 1);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    close(out[1]);
    std::string printed;
    char buffer[256];
    for (;;) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got > 0)
            printed.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", argv[1]);
        return 1;
    }
    const long long drawn = std::atoll(printed.c_str());
    const long long begun = static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec;
    if (drawn <= begun) {
        std::fprintf(stderr, "%s printed no time\n", argv[1]);
        return 1;
    }
    std::printf("%lld %ld\n", (drawn - begun) / 1000, usage.ru_maxrss);
    return 0;
}
