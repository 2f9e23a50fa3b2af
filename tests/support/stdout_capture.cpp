/*
 * Swaps standard output's descriptor for an unnamed temporary file while the action runs, then
 * restores it and reads the file back from the start.
 */
#include "tests/support/stdout_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

std::string PrintedBy(const std::function<void()>& action) {
    // Flushing before and after the swap keeps stdio-buffered text on the right side of it.
    std::fflush(stdout);
    // An unnamed file of its own: nobody else can open it.
    const int file = open(std::filesystem::temp_directory_path().c_str(), O_TMPFILE | O_RDWR, 0600);
    const int saved = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);

    action();

    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string text;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t got = pread(file, buffer, sizeof buffer, at);
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(got));
        at += got;
    }
    close(file);
    return text;
}
