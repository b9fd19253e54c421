// One start of the game, timed: from entering main to the first drawn frame of
// the first logo, then on (clicking through the logo and the intro) to the
// hand-over to the main menu, where the resident memory is read. Then, in the
// same process, the plain way to read the files a start needs: decode every
// picture, parse every XML and font, load every sound and open the music, with
// no textures, no GL and no game objects. The files fall in two parts: what the
// start reads before its first frame, and the global catalogue's entries that
// load when a screen first asks for them; both are timed, apart. bench/startup.sh
// runs it repeatedly and reports medians and the ratio.
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_mixer.h>
#include <tinyxml.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Config.h"
#include "engine/app/Platform.h"
#include "engine/gui/ScreenBase.h"
#include "game/CorvaneAndVoskApp.h"
#include "game/catalogue/manifest/CatalogueManifest.h"
#include "game/catalogue/manifest/ContentReferences.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmRSS:") == 0) return std::stol(line.substr(6));
    return -1;
}

void pushClick(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
}

std::string topName(const GameApp& app) {
    auto* top = dynamic_cast<ScreenBase*>(app.topState());
    return top ? top->getName() : "";
}

bool endsWith(const std::string& s, const char* tail) {
    const std::string t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

struct FileSet {
    std::vector<std::string> pictures, xml, sounds, music;
    size_t size() const { return pictures.size() + xml.size() + sounds.size() + music.size(); }
};

// What a start needs: the configuration and what it names, the sound
// catalogue's samples, the first logo's pictures and the menu theme, read
// before the first frame; and the rest of the global catalogue (fonts with their
// pages, shared pictures, the hover sample, the scene music), read on first use.
struct StartFiles {
    FileSet beforeFirstFrame, onFirstUse;
};

const char* const kPlayedAtStart = "MUSIC_MENU_THEME";

StartFiles startFiles() {
    StartFiles all;
    FileSet& files = all.beforeFirstFrame;
    const Config& config = Config::instance();
    files.xml = {kConfigDocument, config.labelsFile, kSoundDocument, kMusicDocument, "content/config/GameFlow.xml"};
    for (const CatalogueEntry& e : catalogue(CatalogueName::Global)) {
        const std::string path = e.path;
        FileSet& into = std::string(e.id) == kPlayedAtStart ? all.beforeFirstFrame : all.onFirstUse;
        switch (e.kind) {
        case ResourceKind::Texture:
            into.pictures.push_back(path);
            break;
        case ResourceKind::Font: {
            into.xml.push_back(path);
            TiXmlDocument doc;
            const TiXmlElement* pages = doc.LoadFile(path.c_str()) && doc.RootElement()
                                            ? doc.RootElement()->FirstChildElement("pages")
                                            : nullptr;
            for (const TiXmlElement* p = pages ? pages->FirstChildElement("page") : nullptr; p;
                 p = p->NextSiblingElement("page"))
                if (p->Attribute("file")) into.pictures.push_back(path.substr(0, path.rfind('/') + 1) + p->Attribute("file"));
            break;
        }
        case ResourceKind::Sound:
            into.sounds.push_back(path);
            break;
        case ResourceKind::Music:
            into.music.push_back(path);
            break;
        }
    }
    TiXmlDocument sfx;
    if (sfx.LoadFile(kSoundDocument) && sfx.RootElement()) {
        const char* base = sfx.RootElement()->Attribute("defaultPath");
        for (const TiXmlElement* e = sfx.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (e->Attribute("path")) files.sounds.push_back(std::string(base ? base : "") + e->Attribute("path"));
            for (const TiXmlElement* s = e->FirstChildElement("Sound"); s; s = s->NextSiblingElement("Sound"))
                if (s->Attribute("path")) files.sounds.push_back(std::string(base ? base : "") + s->Attribute("path"));
        }
    }
    if (!config.logoScreens.empty()) {
        const LogoScreenDef& logo = config.logoScreens[0];
        const std::string path = logo.folder + logo.fileName;
        files.xml.push_back(path);
        TiXmlDocument doc;
        if (doc.LoadFile(path.c_str()) && doc.RootElement())
            for (const TiXmlElement* o = doc.RootElement()->FirstChildElement("Object"); o; o = o->NextSiblingElement("Object"))
                if (o->Attribute("file")) files.pictures.push_back(logo.folder + o->Attribute("file"));
    }
    return all;
}

// Decodes and parses the files as plainly as the libraries allow.
double plainDecodeMs(const FileSet& files) {
    const Clock::time_point start = Clock::now();
    for (const std::string& path : files.pictures) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) SDL_FreeSurface(s);
        if (endsWith(path, ".jpg")) {  // the alpha companion, as the game reads it
            const std::string companion = path.substr(0, path.size() - 4) + "_.JPG";
            if (SDL_Surface* s = IMG_Load(companion.c_str())) SDL_FreeSurface(s);
        }
    }
    for (const std::string& path : files.xml) {
        TiXmlDocument doc;
        doc.LoadFile(path.c_str());
    }
    for (const std::string& path : files.sounds)
        if (Mix_Chunk* c = Mix_LoadWAV(path.c_str())) Mix_FreeChunk(c);
    for (const std::string& path : files.music)
        if (Mix_Music* m = Mix_LoadMUS(path.c_str())) Mix_FreeMusic(m);
    return msSince(start);
}

}  // namespace

int main() {
    const Clock::time_point entered = Clock::now();
    const long long enteredNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    Platform::enterContentRoot();
    double firstFrameMs = 0;
    long handOverKb = -1;
    StartFiles files;
    {
        CorvaneAndVoskApp app;
        app.init();
        if (!app.hasWindow()) {
            std::fprintf(stderr, "no window\n");
            return 1;
        }
        app.setFrameDelay(0);
        app.startFrameTiming();
        app.runFrame();
        glFinish();
        firstFrameMs = msSince(entered);
        if (topName(app) != "LOGO_SEQUENCE") std::fprintf(stderr, "first frame shows %s\n", topName(app).c_str());
        for (int frame = 0; frame < 2000 && topName(app) != "DEMO"; ++frame) {
            if (frame % 20 == 10) pushClick(512, 384);
            app.runFrame();
        }
        handOverKb = topName(app) == "DEMO" ? residentKb() : -1;
        files = startFiles();
        app.onExit();
    }
    SDL_Init(SDL_INIT_AUDIO);
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    Mix_Init(MIX_INIT_OGG);
    Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024);
    const double beforeFrameMs = plainDecodeMs(files.beforeFirstFrame);
    const double onFirstUseMs = plainDecodeMs(files.onFirstUse);
    Mix_CloseAudio();
    SDL_Quit();
    std::fprintf(stderr,
                 "RESULT entered_ns=%lld first_frame_ms=%.2f plain_decode_ms=%.2f files=%zu "
                 "plain_before_frame_ms=%.2f files_before_frame=%zu handover_rss_kb=%ld\n",
                 enteredNs, firstFrameMs, beforeFrameMs + onFirstUseMs,
                 files.beforeFirstFrame.size() + files.onFirstUse.size(), beforeFrameMs, files.beforeFirstFrame.size(),
                 handOverKb);
    return 0;
}
