/*
 * Attribute readers shared by the scene XML files. Each looks up the attribute through TinyXML,
 * converts its text and writes `out` only when the attribute exists.
 */
#include "game/scene/SceneXmlValues.h"

#include <tinyxml.h>

#include <climits>
#include <cmath>
#include <cstdlib>

int sceneNumberFromText(const std::string& text) {
    // strtoll stops at the first character that is not a digit and saturates on overflow, and the
    // result is then clamped to int: "99999999999" gives INT_MAX and "-7x" gives -7.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

bool readSceneInt(const TiXmlElement& element, const char* name, int& out) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    out = sceneNumberFromText(text);
    return true;
}

bool readSceneFloat(const TiXmlElement& element, const char* name, float& out) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    const float value = std::strtof(text, nullptr);
    out = std::isfinite(value) ? value : 0.0f;
    return true;
}

bool readSceneText(const TiXmlElement& element, const char* name, std::string& out) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    out = text;
    return true;
}
