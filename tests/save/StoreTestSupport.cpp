/*
 * Out-of-line definitions of the byte helpers the store tests use, with the TestStore constructor
 * and its defaults check. Also here is EnvOverride, which sets or unsets an environment variable
 * for a scope; its destructor puts back the earlier value or absence.
 */
#include "tests/save/StoreTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/save/StoreSettings.h"

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<uint8_t> text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

std::vector<uint8_t> le32(int32_t value) {
    const uint32_t v = uint32_t(value);
    // Lowest byte first: le32(10) is {10, 0, 0, 0} and le32(-1) is four 0xFF bytes.
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

TestStore::TestStore(const std::string& path, const std::string& identity) : file(path, identity) {
    declareStoreEntries(file, profiles);
}

bool TestStore::hasDefaults() {
    return sound() == 100 && music() == 64 && fullScreen() == 1 && hardwareCursor() == 1 && profiles.count() == 0 &&
           profiles.getActiveIndex() == -1;
}

EnvOverride::EnvOverride(const char* n, const char* value) : name(n) {
    const char* old = std::getenv(n);
    // hadValue tells the destructor whether to restore saved or to unset the variable.
    hadValue = old != nullptr;
    if (old) saved = old;
    if (value)
        setenv(n, value, 1);
    else
        unsetenv(n);
}

EnvOverride::~EnvOverride() {
    if (hadValue)
        setenv(name.c_str(), saved.c_str(), 1);
    else
        unsetenv(name.c_str());
}
