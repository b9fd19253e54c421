#pragma once

#include <memory>
#include <utility>
#include <vector>

class MathFunction;

// The interpolation functions keyframes may name, by id. Owns them.
class MathFunctionRegistry final {
public:
    MathFunctionRegistry();
    ~MathFunctionRegistry();
    MathFunctionRegistry(const MathFunctionRegistry&) = delete;
    MathFunctionRegistry& operator=(const MathFunctionRegistry&) = delete;

    // Takes ownership. Null and a function already held are ignored (the second
    // would be deleted twice). With an id given twice the first one is found.
    void registerFunction(MathFunction* function, int id);
    // Null when no function has that id.
    MathFunction* findFunction(int id) const;

private:
    std::vector<std::pair<std::unique_ptr<MathFunction>, int>> functions;
};
