#pragma once

// What a factory is asked to build something for; each factory defines its own.
class InputData {
public:
    virtual ~InputData() = default;
};
