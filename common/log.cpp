/*
 * Supplies a thread id, a monotonic time and a stack trace for logging, straight from Linux and
 * glibc calls.
 */
#include "common/log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <execinfo.h>
#include <sys/syscall.h>
#include <unistd.h>

long currentThreadId() { return syscall(SYS_gettid); }

int getMonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Unsigned arithmetic makes the overflow well defined; past 2147483647 ms the result turns
    // negative.
    return qint32(quint32(now.tv_sec) * 1000 + quint32(now.tv_nsec) / 1000000);
}

void print_trace()
{
    constexpr int MaximumDepth = 100;
    void *addresses[MaximumDepth];
    const int depth = backtrace(addresses, MaximumDepth);

    std::puts("\n ********* print_trace *********");
    // The strings lie in the same block as the array, so one free() releases everything.
    char **symbols = backtrace_symbols(addresses, depth);
    if (!symbols) {
        std::perror("backtrace_symbols");
        std::exit(EXIT_FAILURE);
    }
    for (int i = 0; i < depth; ++i)
        std::puts(symbols[i]);
    std::free(symbols);
    std::puts(" ********* print_trace end *********\n\n");
}
