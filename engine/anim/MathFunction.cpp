/*
 * Pairs a functor with its parameter block: evaluate hands the block to the functor, and clone
 * rebuilds both and the limits into a new function that owns its own copies.
 */
#include "engine/anim/MathFunction.h"

MathFunction::MathFunction(MathFunctor* functor, MathFunctionProperty* property)
    : functor(functor), property(property) {}

MathFunction::~MathFunction() = default;

float MathFunction::evaluate(float x) { return functor ? (*functor)(x, property.get()) : 0.0f; }

MathFunction* MathFunction::clone() const {
    MathFunction* copy =
        new MathFunction(functor ? functor->clone() : nullptr, property ? property->clone() : nullptr);
    // setLimits takes upper first, so the limits carry over unswapped.
    copy->setLimits(upper, lower);
    return copy;
}

void MathFunction::setLimits(float newUpper, float newLower) {
    upper = newUpper;
    lower = newLower;
}
