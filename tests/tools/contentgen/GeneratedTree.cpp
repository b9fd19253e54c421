/*
 * Gives the tests access to the generated content tree and a throwaway directory. The tree root
 * and the generator path come from the environment, falling back to fixed locations next to the
 * tests' working directory. listFilesRecursively walks the tree and returns sorted paths relative
 * to the root, and filesWithSuffix filters that list. ScratchDir creates a unique directory under
 * /tmp with mkdtemp and deletes it recursively when the object is destroyed.
 */
#include "tests/tools/contentgen/GeneratedTree.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Recurses depth-first; an unreadable directory is skipped without any error.
void walk(const std::string& root, const std::string& relative, std::vector<std::string>& out) {
    const std::string dirPath = relative.empty() ? root : root + "/" + relative;
    DIR* dir = ::opendir(dirPath.c_str());
    if (!dir) return;
    while (struct dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string rel = relative.empty() ? name : relative + "/" + name;
        struct stat st;
        // lstat does not follow symlinks, so a link is neither descended into nor listed, and only
        // regular files are collected.
        if (::lstat((root + "/" + rel).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            walk(root, rel, out);
        else if (S_ISREG(st.st_mode))
            out.push_back(rel);
    }
    ::closedir(dir);
}

// Deletes the contents before calling rmdir, because rmdir works only on an empty directory;
// failures are ignored.
void removeAll(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
        if (DIR* dir = ::opendir(path.c_str())) {
            while (struct dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") removeAll(path + "/" + name);
            }
            ::closedir(dir);
        }
        ::rmdir(path.c_str());
    } else {
        ::unlink(path.c_str());
    }
}

}  // namespace

std::string generatedContentRoot() {
    const char* env = std::getenv("CV_CONTENT");
    // An empty CV_CONTENT counts as unset.
    return env && *env ? env : "../content";
}

std::string contentgenPath() {
    if (const char* env = std::getenv("CV_CONTENTGEN"); env && *env) return env;
    std::string content = generatedContentRoot();
    const size_t slash = content.find_last_of('/');
    // The build directory is everything before the last slash of the content root, for example
    // "../content" gives "..", and "." if there is no slash.
    const std::string buildDir = slash == std::string::npos ? "." : content.substr(0, slash);
    return buildDir + "/tools/contentgen/contentgen";
}

std::vector<std::string> listFilesRecursively(const std::string& root) {
    std::vector<std::string> files;
    walk(root, "", files);
    // readdir order is unspecified, so the list is sorted to make two trees comparable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string readWholeFile(const std::string& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    // ok reports whether the file opened; a file that fails to open yields an empty string.
    if (ok) *ok = bool(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> filesWithSuffix(const std::string& root, const std::string& suffix) {
    std::vector<std::string> result;
    for (const std::string& rel : listFilesRecursively(root))
        if (rel.size() >= suffix.size() && rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0)
            result.push_back(root + "/" + rel);
    return result;
}

ScratchDir::ScratchDir() {
    char pattern[] = "/tmp/cv_contentgen_XXXXXX";
    // If mkdtemp fails, dir stays empty, path() returns "", and the destructor removes nothing.
    if (::mkdtemp(pattern)) dir = pattern;
}

ScratchDir::~ScratchDir() {
    if (!dir.empty()) removeAll(dir);
}
