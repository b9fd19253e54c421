/*
 * Keeps owned functions with their ids in registration order, and looks them up by a linear scan.
 */
#include "engine/anim/MathFunctionRegistry.h"

#include "engine/anim/MathFunction.h"

MathFunctionRegistry::MathFunctionRegistry() = default;
MathFunctionRegistry::~MathFunctionRegistry() = default;

void MathFunctionRegistry::registerFunction(MathFunction* function, int id) {
    if (!function) return;
    for (const auto& entry : functions)
        if (entry.first.get() == function) return;
    functions.emplace_back(std::unique_ptr<MathFunction>(function), id);
}

// The result stays owned by the registry; keyframes keep a clone of it, never the pointer itself.
MathFunction* MathFunctionRegistry::findFunction(int id) const {
    for (const auto& entry : functions)
        if (entry.second == id) return entry.first.get();
    return nullptr;
}
