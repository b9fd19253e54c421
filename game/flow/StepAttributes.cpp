/*
 * Looks up one attribute in the step's map and returns it as text or as an integer clamped to int
 * range.
 */
#include "game/flow/StepAttributes.h"

#include <climits>
#include <cstdlib>

const std::string& StepAttributes::text(const std::string& name) const {
    // A static empty string keeps the returned reference valid when the name is missing.
    static const std::string empty;
    const auto found = values.find(name);
    return found == values.end() ? empty : found->second;
}

int StepAttributes::number(const std::string& name, int absent) const {
    const auto found = values.find(name);
    if (found == values.end()) return absent;
    const long long value = std::strtoll(found->second.c_str(), nullptr, 10);
    // A hostile file's "99999999999" must not wrap into a small or negative value.
    if (value > INT_MAX) return INT_MAX;
    // "-99999999999" gives INT_MIN.
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}
