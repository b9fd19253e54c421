// contentpack [--keep] CONTENT_DIR KEY DIR...
//
// Replaces each named directory of a content tree with a zip archive beside it,
// scrambled with KEY (0 to 255; 0 writes a plain zip). With --keep the
// directories stay. Exits non-zero when anything could not be packed.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/contentpack/ContentPacker.h"

namespace {

int usage() {
    std::printf("usage: contentpack [--keep] CONTENT_DIR KEY DIR...\n"
                "  packs CONTENT_DIR/DIR into CONTENT_DIR/DIR.zip for each DIR, scrambled with\n"
                "  KEY (0-255, decimal or 0x hex; 0 gives a plain zip), then removes DIR\n"
                "  --keep  leave the directories in place\n");
    return 2;
}

bool parseKey(const char* text, int& key) {
    if (!*text) return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 0);
    if (errno != 0 || *end != '\0' || value < 0 || value > 255) return false;
    key = int(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool keep = false;
    if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) {
        usage();
        return 0;
    }
    if (!args.empty() && args[0] == "--keep") {
        keep = true;
        args.erase(args.begin());
    }
    int key = 0;
    if (args.size() < 3) return usage();
    if (!parseKey(args[1].c_str(), key)) {
        std::printf("contentpack: KEY must be a number from 0 to 255, not '%s'\n", args[1].c_str());
        return usage();
    }

    const ContentPacker packer(args[0], uint8_t(key), keep);
    int failures = 0;
    for (size_t i = 2; i < args.size(); ++i) {
        std::string error;
        if (packer.pack(args[i], error)) {
            std::printf("contentpack: packed %s\n", args[i].c_str());
        } else {
            std::printf("contentpack: %s\n", error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
