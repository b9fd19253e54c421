/*
 * Sorts a content tree's files into the viewer's four sections: fonts, buttons, drawn objects and
 * pictures. scan lists the folder through ZZipDirectory and hands the relative paths to classify.
 * classify first gathers the stems of all pictures, then walks a sorted copy of the list, so each
 * section comes out in byte order, and puts the root before each kept path. All matching ignores
 * case, but stored paths keep their original case.
 */
#include "tools/contentview/ContentInventory.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "tools/contentview/ZZipDirectory.h"

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Extension without the dot, lower case; empty when there is none.
std::string extensionOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder name, so "a.b/c" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return lower(path.substr(dot + 1));
}

std::string withoutExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

bool isPicture(const std::string& ext) { return ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "bmp"; }

}  // namespace

ContentInventory ContentInventory::classify(const std::vector<std::string>& files, const std::string& root) {
    // Stems of every picture, to recognise companions by their partner.
    std::set<std::string> pictureStems;
    for (const std::string& file : files)
        if (isPicture(extensionOf(file))) pictureStems.insert(lower(withoutExtension(file)));

    std::vector<std::string> sorted(files);
    std::sort(sorted.begin(), sorted.end());

    ContentInventory inventory;
    // With an empty root the relative paths are stored unchanged.
    const std::string prefix = root.empty() ? std::string() : root + "/";
    for (const std::string& file : sorted) {
        const std::string low = lower(file);
        const std::string ext = extensionOf(file);
        // Everything else under fonts/ is dropped, including the pages a font description uses.
        if (startsWith(low, "fonts/")) {
            if (ext == "fnt") inventory.fonts.push_back(prefix + file);
            continue;
        }
        if (!isPicture(ext) || !(startsWith(low, "images/") || startsWith(low, "icon/"))) continue;
        const std::string stem = lower(withoutExtension(file));
        // A stem ending in '_' whose partner is a picture anywhere in the list is skipped,
        // whatever that partner's extension or case. For example, "images/a_.png" is dropped when
        // "Images/A.jpg" exists.
        if (stem.size() > 1 && stem.back() == '_' && pictureStems.count(stem.substr(0, stem.size() - 1))) continue;

        // low starts with images/ or icon/ here, so a slash is always found.
        const size_t slash = low.find_last_of('/');
        const std::string name = low.substr(slash + 1);
        // Objects are tested before names, so "images/objects/btn.png" counts as an object and not
        // a button.
        if (startsWith(low, "images/objects/")) inventory.objects.push_back(prefix + file);
        else if (name.find("btn") != std::string::npos || name.find("button") != std::string::npos)
            inventory.buttons.push_back(prefix + file);
        else inventory.pictures.push_back(prefix + file);
    }
    return inventory;
}

ContentInventory ContentInventory::scan(const std::string& root) { return classify(ZZipDirectory::list(root), root); }
