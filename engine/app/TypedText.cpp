#include "engine/app/TypedText.h"

#include <iterator>

#include <utf8.h>

bool appendTypedCharacter(std::string& text, uint32_t codePoint) {
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint == 0 || surrogate || codePoint > 0x10FFFF) return false;
    // Checked above: the checked form would throw on such codes.
    utf8::unchecked::append(codePoint, std::back_inserter(text));
    return true;
}
