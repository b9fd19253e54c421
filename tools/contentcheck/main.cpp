// contentcheck CONTENT_DIR: reports every file, font page, label, sound and XML
// document the game references that the tree lacks or cannot read, one per line.
// Exit 0 when nothing is missing, 1 when something is, 2 on bad usage.
#include <cstdio>
#include <string>

#include "tools/contentcheck/ContentCheck.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::printf("usage: contentcheck CONTENT_DIR\n");
        return 2;
    }
    std::string content = argv[1];
    while (content.size() > 1 && content.back() == '/') content.pop_back();
    // The game names every file from the folder that holds content/.
    const size_t slash = content.find_last_of('/');
    const std::string name = slash == std::string::npos ? content : content.substr(slash + 1);
    if (name != "content") {
        std::printf("contentcheck: %s is not a folder named content\n", content.c_str());
        return 2;
    }
    ContentCheck check(slash == std::string::npos ? "." : content.substr(0, slash));
    const std::vector<std::string> problems = check.run();
    for (const std::string& line : problems) std::printf("%s\n", line.c_str());
    std::printf("contentcheck: %zu references, %zu missing or unreadable\n", check.referencesChecked(), problems.size());
    return problems.empty() ? 0 : 1;
}
