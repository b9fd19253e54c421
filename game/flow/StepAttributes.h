#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

// The attributes of one story step as written in the flow file, read the way
// every step type reads them: absent texts are empty, numbers follow the C
// decimal conversion, a flag is a non-zero number.
class StepAttributes final {
public:
    StepAttributes() = default;
    StepAttributes(std::initializer_list<std::pair<const std::string, std::string>> values) : values(values) {}

    void set(const std::string& name, const std::string& value) { values[name] = value; }
    bool has(const std::string& name) const { return values.count(name) != 0; }
    const std::string& text(const std::string& name) const;
    // Leading digits count ("12px" is 12); no digits give 0; out of range is
    // held at the nearest 32-bit value. `absent` is for an attribute not written.
    int number(const std::string& name, int absent = 0) const;
    bool flag(const std::string& name) const { return number(name) != 0; }

    const std::map<std::string, std::string>& all() const { return values; }

private:
    std::map<std::string, std::string> values;
};
