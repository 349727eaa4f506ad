#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <sys/wait.h>

// qemu 7.2 knows waitid() on a pidfd, but cannot clone() with one. QProcess tries the first, relies
// on the second, and then waits for ever. Told that the first fails, it uses a plain fork().
extern "C" long syscall(long number, ...)
{
    static const auto real = reinterpret_cast<long (*)(long, ...)>(dlsym(RTLD_NEXT, "syscall"));

    long a[6];
    va_list arguments;
    va_start(arguments, number);
    for (long &argument : a)
        argument = va_arg(arguments, long);
    va_end(arguments);

    if (number == SYS_waitid && a[0] == P_PIDFD) {
        errno = EINVAL;
        return -1;
    }
    return real(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
