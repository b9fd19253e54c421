#include "engine/anim/AnimationFile.h"

#include <tinyxml.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/anim/MathFunction.h"
#include "engine/anim/MathFunctionRegistry.h"
#include "engine/render/XmlFile.h"

namespace {

// Decimal conversion as the C library does it (no digits give 0), but numbers
// past the int range saturate instead of being undefined.
bool readInt(const TiXmlElement& e, const char* attribute, int& out) {
    const char* text = e.Attribute(attribute);
    if (!text) return false;
    const long long v = std::strtoll(text, nullptr, 10);
    out = int(std::clamp<long long>(v, INT_MIN, INT_MAX));
    return true;
}

int intOr(const TiXmlElement& e, const char* attribute, int fallback) {
    int v = fallback;
    return readInt(e, attribute, v) ? v : fallback;
}

// Infinities and NaN ("inf", "nan", 1e999) read as 0; finite values beyond a
// float saturate, since converting them would be undefined.
bool readFloat(const TiXmlElement& e, const char* attribute, float& out) {
    const char* text = e.Attribute(attribute);
    if (!text) return false;
    const double v = std::strtod(text, nullptr);
    out = std::isfinite(v) ? float(std::clamp<double>(v, -FLT_MAX, FLT_MAX)) : 0.0f;
    return true;
}

// A picture keyframe needs all ten values; one missing makes the keyframe unusable.
KeyFramePropertiesImage* readImageProperties(const TiXmlElement& e, const std::string& file) {
    auto p = std::make_unique<KeyFramePropertiesImage>();
    const bool complete = readFloat(e, "x", p->x) && readFloat(e, "y", p->y) && readFloat(e, "z", p->z) &&
                          readFloat(e, "ScaleX", p->scaleX) && readFloat(e, "ScaleY", p->scaleY) &&
                          readFloat(e, "Angle", p->angle) && readInt(e, "Red", p->red) &&
                          readInt(e, "Green", p->green) && readInt(e, "Blue", p->blue) &&
                          readInt(e, "Alpha", p->alpha);
    if (!complete) return nullptr;
    p->file = file;
    return p.release();
}

std::unique_ptr<KeyFrame> readKeyFrame(const TiXmlElement& e, const std::string& file,
                                       const MathFunctionRegistry& functions) {
    int time = 0;
    if (!readInt(e, "TimeStamp", time)) return nullptr;
    const int type = intOr(e, "Type", KeyFrameProperties::Image);
    KeyFrameProperties* properties = nullptr;
    if (type == KeyFrameProperties::Image) {
        properties = readImageProperties(e, file);
        if (!properties) return nullptr;
    }
    // An id that names no function leaves the keyframe without one; nothing
    // on the animation path calls it.
    const MathFunction* function = functions.findFunction(intOr(e, "TypeInterpolator", 0));
    return std::make_unique<KeyFrame>(time, properties, function ? function->clone() : nullptr);
}

}  // namespace

bool AnimationFile::load(const std::string& path, const MathFunctionRegistry& functions) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return false;
    const TiXmlElement* scene = doc.RootElement();
    if (scene && scene->ValueStr() != "Scene") scene = scene->FirstChildElement("Scene");
    if (!scene) return false;

    const char* sceneName = scene->Attribute("name");
    if (sceneName) name = sceneName;
    loop = intOr(*scene, "loop", 0) != 0;
    length = intOr(*scene, "length", 0);
    if (const TiXmlElement* screen = scene->FirstChildElement("Screen")) {
        width = std::max(0, intOr(*screen, "Width", 0));
        height = std::max(0, intOr(*screen, "Height", 0));
    }

    elements.clear();
    for (const TiXmlElement* object = scene->FirstChildElement("Object"); object;
         object = object->NextSiblingElement("Object")) {
        auto element = std::make_unique<AnimationElement2D>(intOr(*object, "type", AnimationElement2D::ImageSprite));
        const char* file = object->Attribute("file");
        element->setFile(file ? file : "");
        for (const TiXmlElement* k = object->FirstChildElement("KeyFrame"); k; k = k->NextSiblingElement("KeyFrame"))
            element->addKeyFrame(readKeyFrame(*k, element->getFile(), functions));
        element->reset();
        elements.push_back(std::move(element));
    }
    // Stable: sprites of equal depth keep the order of the file.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const auto& a, const auto& b) { return a->depthOrder() < b->depthOrder(); });
    return true;
}
