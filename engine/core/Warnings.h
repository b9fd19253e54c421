#pragma once

#include <string>

// Real warnings and errors, as opposed to diagnostics: the player who started
// the game from a terminal should see them there even once the standard streams
// go to the log files, and the logs keep them beside everything else.
class Warnings final {
public:
    // One line (no newline needed) to the error stream and to the terminal.
    static void write(const std::string& line);
    // The terminal's descriptor once the error stream no longer reaches it; -1
    // while it still does (the line is then written once).
    static void setTerminal(int fd);
};
