#pragma once

#include <memory>

#include "engine/anim/Functor.h"
#include "engine/core/ReferenceCountable.h"

// Parameters handed to an interpolation function on every call.
class MathFunctionProperty : public ReferenceCountable {
public:
    ~MathFunctionProperty() override = default;
    virtual MathFunctionProperty* clone() const = 0;
};

class MathFunctionPropertyLinear final : public MathFunctionProperty {
public:
    explicit MathFunctionPropertyLinear(float factor) : factor(factor) {}
    MathFunctionPropertyLinear* clone() const override { return new MathFunctionPropertyLinear(factor); }

    float getFactor() const { return factor; }

private:
    float factor;
};

using MathFunctor = IFunctor<float, float, MathFunctionProperty*>;

// An interpolation function as keyframes carry it: a functor and the parameter
// block it is called with. Owns both.
class MathFunction final : public ReferenceCountable {
public:
    // Takes ownership of both; either may be null.
    MathFunction(MathFunctor* functor, MathFunctionProperty* property);
    ~MathFunction() override;
    MathFunction(const MathFunction&) = delete;
    MathFunction& operator=(const MathFunction&) = delete;

    // 0 without a functor.
    float evaluate(float x);
    MathFunction* clone() const;

    // Range hints kept with the function; the animation path does not read them.
    void setLimits(float upper, float lower);
    float getUpper() const { return upper; }
    float getLower() const { return lower; }

    const MathFunctionProperty* getProperty() const { return property.get(); }

private:
    std::unique_ptr<MathFunctor> functor;
    std::unique_ptr<MathFunctionProperty> property;
    float upper = 1.0f;
    float lower = -1.0f;
};
