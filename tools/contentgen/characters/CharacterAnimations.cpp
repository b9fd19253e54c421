/*
 * Builds four portrait animations for a cast member, entry, talk start, talk end and leave, as
 * keyframed tracks, then writes each one as a TinyXML scene file. characterAnimations derives key
 * times, x positions and alpha from the member's home position and side. writeCharacterAnimation
 * adds the fixed screen size and the per-key defaults.
 */
#include "tools/contentgen/characters/CharacterAnimations.h"

#include <tinyxml.h>

#include "tools/contentgen/writers/XmlWriter.h"

std::vector<CharacterAnimation> characterAnimations(const CastMember& member) {
    const float home = float(member.homeX);
    // Off-stage is towards the side the character belongs to.
    const float away = member.fromLeft ? home - kSlideDistance : home + kSlideDistance;
    const std::string& n = member.folder;
    // The slide-in reaches home at full alpha 100 time units before the clip ends, then holds
    // there.
    CharacterAnimation entry{"Entry.xml", n + "Entry", kEntryLength,
                             {{kPortraitFile, 1, {{0, away, 0}, {kEntryLength - 100, home, 255}}}}};
    // The talking face shows and hides in an uneven beat, as a mouth moves over
    // words, then the closed mouth stays while the player reads.
    PortraitTrack mouth{kTalkingFile, 2, {}};
    // Keys at odd positions show the talking face (alpha 255) and keys at even positions hide it:
    // hidden at 0, shown at 110, hidden at 230, and so on. The last beat, 1120, is at an even
    // position, so it hides the face.
    const int beats[] = {0, 110, 230, 320, 450, 560, 700, 790, 920, 1040, 1120};
    for (size_t i = 0; i < sizeof beats / sizeof beats[0]; ++i)
        mouth.keys.push_back({beats[i], home, i % 2 ? 255 : 0});
    mouth.keys.push_back({kBeginTalkLength, home, 0});
    // The talking track has z 2, above the portrait's z 1, at the same position.
    CharacterAnimation beginTalk{"BeginTalk.xml", n + "BeginTalk", kBeginTalkLength,
                                 {{kPortraitFile, 1, {{0, home, 255}}}, mouth}};
    CharacterAnimation endTalk{"EndTalk.xml", n + "EndTalk", kEndTalkLength, {{kPortraitFile, 1, {{0, home, 255}}}}};
    CharacterAnimation leave{"Leave.xml", n + "Leave", kLeaveLength,
                             {{kPortraitFile, 1, {{0, home, 255}, {kLeaveLength, away, 0}}}}};
    return {entry, beginTalk, endTalk, leave};
}

bool writeCharacterAnimation(const std::string& folder, const CharacterAnimation& animation) {
    TiXmlDocument xml;
    startXmlDocument(xml);
    TiXmlElement scene("Scene");
    scene.SetAttribute("name", animation.name);
    scene.SetAttribute("loop", 0);
    scene.SetAttribute("length", animation.length);
    TiXmlElement screen("Screen");
    screen.SetAttribute("Width", 1024);
    screen.SetAttribute("Height", 768);
    scene.InsertEndChild(screen);
    // TinyXML's InsertEndChild inserts a copy. Each Object must therefore hold all its KeyFrames
    // before it goes into the scene, and the scene must be complete before it goes into the
    // document.
    for (const PortraitTrack& track : animation.tracks) {
        TiXmlElement object("Object");
        object.SetAttribute("file", track.file);
        object.SetAttribute("type", 0);
        for (const PortraitKey& key : track.keys) {
            TiXmlElement frame("KeyFrame");
            frame.SetAttribute("TimeStamp", key.time);
            frame.SetAttribute("TypeInterpolator", 0);
            frame.SetAttribute("Type", 0);
            // x is truncated to whole pixels. y stays at kPortraitTop for every key, so only
            // horizontal slides and fades are animated.
            frame.SetAttribute("x", int(key.x));
            frame.SetAttribute("y", kPortraitTop);
            frame.SetAttribute("z", track.z);
            frame.SetAttribute("ScaleX", 100);
            frame.SetAttribute("ScaleY", 100);
            frame.SetAttribute("Angle", 0);
            frame.SetAttribute("Red", 255);
            frame.SetAttribute("Green", 255);
            frame.SetAttribute("Blue", 255);
            frame.SetAttribute("Alpha", key.alpha);
            object.InsertEndChild(frame);
        }
        scene.InsertEndChild(object);
    }
    xml.InsertEndChild(scene);
    return writeXml(xml, folder + "/" + animation.file);
}
