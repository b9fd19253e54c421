#pragma once

#include <string>

class TiXmlElement;

// How the scene files read their attributes: numbers by the C decimal
// conversion (leading digits; none give 0), held at the 32-bit range so that a
// hostile "99999999999" cannot wrap. Each returns false, leaving `out` alone,
// when the attribute is absent.
bool readSceneInt(const TiXmlElement& element, const char* name, int& out);
// Floats as "%f" reads them; a value that is not finite (nan, inf) reads as 0 so
// that it can never reach the drawing or the hit tests.
bool readSceneFloat(const TiXmlElement& element, const char* name, float& out);
bool readSceneText(const TiXmlElement& element, const char* name, std::string& out);

// The C decimal conversion of a text, clamped to the 32-bit range.
int sceneNumberFromText(const std::string& text);
