#pragma once

// A callable object that can be copied through its interface, so that the
// owners of one (keyframes, functions) can be cloned with everything they hold.
template <typename R, typename A, typename P>
class IFunctor {
public:
    virtual ~IFunctor() = default;
    virtual IFunctor* clone() const = 0;
    virtual R operator()(A arg, P param) = 0;
};

// Calls one member function of one object. The object is not owned; a functor
// without an object or a function answers R's default value.
template <typename T, typename R, typename A, typename P>
class CustomFunctor final : public IFunctor<R, A, P> {
public:
    using Method = R (T::*)(A, P);

    CustomFunctor(T* object, Method method) : object(object), method(method) {}

    CustomFunctor* clone() const override { return new CustomFunctor(object, method); }
    R operator()(A arg, P param) override {
        if (!object || !method) return R();
        return (object->*method)(arg, param);
    }

private:
    T* object;
    Method method;
};
