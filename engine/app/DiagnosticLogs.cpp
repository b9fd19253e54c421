/*
 * Redirects stdout and stderr in two phases. hold points each stream at an unnamed temporary file
 * whose descriptor is kept in heldFd, indexed by stream number. moveTo then copies that file into
 * the named log and points the stream there; without an earlier hold it only redirects.
 */
#include "engine/app/DiagnosticLogs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "engine/core/Warnings.h"

namespace {

// Where each standard stream was held before its log file was known; -1 when not held.
int heldFd[3] = {-1, -1, -1};

// Both the C++ and the C buffers are flushed, so no buffered text lands in the wrong file after
// dup2.
void flushStreams() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
}

void copyHeld(int from, int to) {
    // The held file was written up to its end, so it is rewound first; a failed seek or a short
    // write ends the copy early.
    if (from < 0 || ::lseek(from, 0, SEEK_SET) != 0) return;
    char block[4096];
    for (ssize_t n; (n = ::read(from, block, sizeof block)) > 0;)
        if (::write(to, block, size_t(n)) != n) return;
}

}  // namespace

void DiagnosticLogs::hold() {
    flushStreams();
    // The terminal as the game found it, for warnings.
    Warnings::setTerminal(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3));
    for (int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        std::FILE* held = std::tmpfile();
        if (!held) continue;
        // The FILE is closed, but the duplicate descriptor, at 3 or above and close-on-exec, keeps
        // the temporary file open.
        heldFd[stream] = ::fcntl(::fileno(held), F_DUPFD_CLOEXEC, 3);
        std::fclose(held);
        if (heldFd[stream] >= 0) ::dup2(heldFd[stream], stream);
    }
}

bool DiagnosticLogs::moveTo(const std::string& folder) {
    flushStreams();
    bool made = true;
    const char* names[3] = {nullptr, "stdout.txt", "stderr.txt"};
    for (int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        const std::string path = folder + "/" + names[stream];
        int log = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (log < 0) {
            made = false;
            // /dev/null keeps the stream pointing somewhere while the held lines are drained and
            // dropped.
            log = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        }
        if (log >= 0) {
            copyHeld(heldFd[stream], log);
            ::dup2(log, stream);
            ::close(log);
        }
        if (heldFd[stream] >= 0) ::close(heldFd[stream]);
        heldFd[stream] = -1;
    }
    if (!made) Warnings::write("The logs stdout.txt and stderr.txt cannot be written in " + folder);
    return made;
}
