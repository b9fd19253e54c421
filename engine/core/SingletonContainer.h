#pragma once

// One lazily created instance of T, reached through `instance()` and kept until
// the process ends. T derives from SingletonContainer<T>.
template <typename T>
class SingletonContainer {
public:
    static T& instance() {
        static T object;
        return object;
    }

protected:
    SingletonContainer() = default;
    ~SingletonContainer() = default;
};
