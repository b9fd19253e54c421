#pragma once

#include <functional>
#include <map>

// Builds products of kinds registered by number. A creator takes the subject
// the product is made for and returns a new product (owned by the caller), or
// null when given none.
template <typename Product, typename Subject>
class Factory {
public:
    using Creator = std::function<Product*(Subject*)>;

    virtual ~Factory() = default;

    // Replaces an earlier creator of the id; an empty creator removes it.
    void registerCreator(int id, Creator creator) {
        if (creator)
            creators[id] = std::move(creator);
        else
            creators.erase(id);
    }
    bool hasCreator(int id) const { return creators.count(id) != 0; }
    void clearCreators() { creators.clear(); }

protected:
    // Null for an unknown id or no subject.
    Product* createKind(int id, Subject* subject) const {
        if (!subject) return nullptr;
        const auto found = creators.find(id);
        return found == creators.end() ? nullptr : found->second(subject);
    }

private:
    std::map<int, Creator> creators;
};
