/* Loaded before the C library into a program under test (LD_PRELOAD), this makes every file
 * lock fail with ENOLCK, as on a share mounted without locks; every other fcntl call goes
 * through. The lock commands are written out, so that <fcntl.h> does not declare fcntl under
 * another name. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>

enum { kSetLock = 6, kSetLockWait = 7, kSetOfdLock = 37, kSetOfdLockWait = 38 };

static int IsLockCommand(int command) {
    return command == kSetLock || command == kSetLockWait || command == kSetOfdLock ||
           command == kSetOfdLockWait;
}

static int Forward(const char *name, int fd, int command, unsigned long argument) {
    int (*real)(int, int, ...) = (int (*)(int, int, ...))dlsym(RTLD_NEXT, name);
    return real(fd, command, argument);
}

static int Refused(const char *name, int fd, int command, unsigned long argument) {
    if (IsLockCommand(command)) {
        errno = ENOLCK;
        return -1;
    }
    return Forward(name, fd, command, argument);
}

int fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    const unsigned long argument = va_arg(arguments, unsigned long);
    va_end(arguments);
    return Refused("fcntl", fd, command, argument);
}

int fcntl64(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    const unsigned long argument = va_arg(arguments, unsigned long);
    va_end(arguments);
    return Refused("fcntl64", fd, command, argument);
}
