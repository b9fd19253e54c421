#include "engine/core/Warnings.h"

#include <unistd.h>

#include <iostream>

namespace {
int terminalFd = -1;
}  // namespace

void Warnings::setTerminal(int fd) { terminalFd = fd; }

void Warnings::write(const std::string& line) {
    std::cerr << line << std::endl;
    if (terminalFd < 0) return;
    const std::string text = line + "\n";
    // A terminal that has gone away must not stop the game.
    if (::write(terminalFd, text.data(), text.size()) < 0) terminalFd = -1;
}
