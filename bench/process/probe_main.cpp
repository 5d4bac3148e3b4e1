// qex_process_probe PROGRAM ARGS...: runs PROGRAM once as a child process,
// with its standard output and error going nowhere, and prints one line:
//
//   EXIT_STATUS WALL_SECONDS PEAK_KILOBYTES PAGE_FAULTS
//
// measured from the start of the child to its exit. The whole-process
// benchmark starts the programs through this small process because a child's
// peak memory counts the memory of the process that made it as it stood
// before the new program replaced it: made by the benchmark itself, which
// holds the largest data set, the child's peak would be the benchmark's.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: qex_process_probe PROGRAM ARGS...\n", stderr);
        return 2;
    }
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere >= 0) {
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
        }
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 2;
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double seconds = static_cast<double>(end.tv_sec - start.tv_sec) +
                           static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
    std::printf("%d %.9f %ld %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1, seconds,
                usage.ru_maxrss, usage.ru_minflt + usage.ru_majflt);
    return 0;
}
