/*
 * Validates hand-written content files and copies them into the generated content tree.
 * writeAuthoredText lists every regular file under the authored data folder, reads each whole,
 * runs XML files through problemsOf, which picks the labels, game-flow or dress-the-dolls checker
 * by the root element's name, and writes the unchanged bytes to the same relative path under the
 * content root. A file with any problem is reported and skipped, and the loop keeps going so all
 * problems print in one run; the result is false if anything failed.
 */
#include "tools/contentgen/text/AuthoredText.h"

#include <dirent.h>
#include <sys/stat.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/text/GameFlowContent.h"
#include "tools/contentgen/text/LabelsContent.h"
#include "tools/contentgen/text/LikenessContent.h"

namespace {

// Every regular file under dir, relative to it, sorted so runs are repeatable.
void listFiles(const std::string& dir, const std::string& relative, std::vector<std::string>& out) {
    // An empty relative path means the top folder itself; a folder that cannot be opened is
    // skipped without a message.
    DIR* d = ::opendir((relative.empty() ? dir : dir + "/" + relative).c_str());
    if (!d) return;
    while (dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string rel = relative.empty() ? name : relative + "/" + name;
        struct stat st;
        // stat follows links to what they name; entries it cannot stat are skipped.
        if (::stat((dir + "/" + rel).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) listFiles(dir, rel, out);
        else if (S_ISREG(st.st_mode)) out.push_back(rel);
    }
    ::closedir(d);
    // Each recursive call sorts the shared list too, but the top-level sort runs last, so the
    // whole list ends in plain string order.
    std::sort(out.begin(), out.end());
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Problems of one authored file, by its kind.
std::vector<std::string> problemsOf(const std::string& text) {
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    // Parse errors stop here; a root the switch does not know returns no problems, so such a file
    // is copied unchecked. The labels checker gets the raw text, the others the parsed root.
    if (doc.Error()) return {std::string("not well-formed XML: ") + doc.ErrorDesc()};
    if (!doc.RootElement()) return {"no root element"};
    if (doc.RootElement()->ValueStr() == "Strings") return labelsProblems(text);
    if (doc.RootElement()->ValueStr() == "GameFlow") return gameFlowProblems(*doc.RootElement());
    if (doc.RootElement()->ValueStr() == "DressTheDolls") return likenessProblems(*doc.RootElement());
    return {};
}

}  // namespace

std::string authoredDataDirectory() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("CV_CONTENTGEN_DATA"); env && *env) return env;
    return CV_CONTENTGEN_DATA_DIR;
}

bool writeAuthoredText(const std::string& contentRoot) {
    const std::string source = authoredDataDirectory() + "/content";
    std::vector<std::string> files;
    listFiles(source, "", files);
    if (files.empty()) {
        std::printf("contentgen: no authored texts under %s\n", source.c_str());
        return false;
    }
    bool ok = true;
    for (const std::string& file : files) {
        std::ifstream in(source + "/" + file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        // The stream's state after the read catches a file that could not be opened or read.
        if (!in) {
            std::printf("contentgen: cannot read %s/%s\n", source.c_str(), file.c_str());
            ok = false;
            continue;
        }
        // Files not ending in .xml are copied without any check.
        const std::vector<std::string> problems = endsWith(file, ".xml") ? problemsOf(text) : std::vector<std::string>{};
        for (const std::string& problem : problems) std::printf("contentgen: %s: %s\n", file.c_str(), problem.c_str());
        if (!problems.empty()) {
            ok = false;
            continue;
        }
        if (!writeFileBytes(contentRoot + "/" + file, text.data(), text.size())) ok = false;
    }
    return ok;
}
