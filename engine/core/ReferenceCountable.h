#pragma once

// Common polymorphic base of most engine classes. It counts nothing: every object
// has exactly one owner, which deletes it.
class ReferenceCountable {
public:
    virtual ~ReferenceCountable() = default;
};
