#pragma once

#include <string>

// The engine's diagnostic lines (widgets added and removed, hover changes, the
// memory report) go to stdout.txt and stderr.txt in the save folder, replaced
// at each start, so that a terminal shows only what Warnings writes.
class DiagnosticLogs final {
public:
    // Holds both standard streams aside from the first line on, while the save
    // folder is not known yet; warnings still reach the terminal.
    static void hold();
    // Sends both streams to `folder`/stdout.txt and `folder`/stderr.txt with
    // what was held so far. False when the files cannot be made: the lines are
    // then dropped, and a warning says so.
    static bool moveTo(const std::string& folder);
};
