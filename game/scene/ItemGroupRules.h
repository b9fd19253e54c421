#pragma once

#include <map>
#include <string>

// Which group the items of each type number join, for the two item kinds (0
// and 1) that take part in a scene's goals.
class ItemGroupRules final {
public:
    enum { NoGroup = -1 };

    // A "Rule" lacking an attribute or of a kind other than 0 or 1 is ignored;
    // a later rule of the same kind and type number wins. An unreadable file or
    // one without an "ItemGroupRules" root gives no rules.
    static ItemGroupRules read(const std::string& path);

    void set(int kind, int typeId, int groupId);
    // NoGroup when no rule of that kind names the type number.
    int groupFor(int kind, int typeId) const;
    const std::map<int, int>& rulesOfKind(int kind) const;

private:
    std::map<int, int> kinds[2];
};
