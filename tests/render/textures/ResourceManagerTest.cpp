// The per-owner resource store: ownership, replacement and GL release order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"

namespace {

// Records construction-side events from both fakes in order. It is shared by every test here, so
// each one clears it before checking.
std::vector<std::string> journal;

class FakeTexture final : public Texture {
public:
    explicit FakeTexture(std::string n) : name(std::move(n)) {}
    ~FakeTexture() override { journal.push_back("delete " + name); }
    void load() override {}
    void bind() override {}
    void restore() override { journal.push_back("restore " + name); }
    void release() override { journal.push_back("release " + name); }
    int getWidth() const override { return 1; }
    int getHeight() const override { return 1; }
    int getTexWidth() const override { return 1; }
    int getTexHeight() const override { return 1; }
    Image* getImage() const override { return nullptr; }
    std::string name;
};

class FakeFont final : public Font {
public:
    explicit FakeFont(std::string n) : name(std::move(n)) {}
    ~FakeFont() override { journal.push_back("delete " + name); }
    void load() override {}
    int getTextWidth(const std::string&) override { return 0; }
    int getTextWidth(const std::u16string&) override { return 0; }
    void drawString(ImageGraphics&, int, int, const std::string&, const Color&, bool) override {}
    void drawString(Graphics&, int, int, const std::string&, const Color&) override {}
    void restore() override { journal.push_back("restore " + name); }
    void release() override { journal.push_back("release " + name); }
    std::string name;
};

using Lines = std::vector<std::string>;

// Re-adding an id deletes the old object at once but keeps the id's slot index. Adding the very
// pointer already held must not delete it. Unknown ids give null, or -1 for an index.
TEST(ResourceManagerTest, ReplacingATextureKeepsItsSlot) {
    journal.clear();
    {
        ResourceManager resources;
        resources.addTexture("A", new FakeTexture("a"));
        resources.addTexture("B", new FakeTexture("b"));
        auto* newer = new FakeTexture("a2");
        resources.addTexture("A", newer);
        EXPECT_EQ(journal, Lines{"delete a"});
        EXPECT_EQ(resources.getTextureIndex("A"), 0);
        EXPECT_EQ(resources.getTextureIndex("B"), 1);
        EXPECT_EQ(resources.getTexture("A"), newer);
        // Registering the same object again must not delete it.
        resources.addTexture("A", newer);
        EXPECT_EQ(resources.getTexture("A"), newer);
        EXPECT_EQ(resources.getTexture("NEVER_ADDED"), nullptr);
        EXPECT_EQ(resources.getTextureIndex("NEVER_ADDED"), -1);
        EXPECT_EQ(resources.getFont("NEVER_ADDED"), nullptr);
        EXPECT_EQ(resources.getSound("NEVER_ADDED"), nullptr);
        EXPECT_EQ(resources.getMusic("NEVER_ADDED"), nullptr);

        resources.addFont("F", new FakeFont("f"));
        resources.addFont("F", new FakeFont("f2"));
        EXPECT_EQ(static_cast<FakeFont*>(resources.getFont("F"))->name, "f2");
        // Clearing here leaves only the destructor's deletions in the journal: textures in slot
        // order, then the surviving font.
        journal.clear();
    }
    EXPECT_EQ(journal, (Lines{"delete a2", "delete b", "delete f2"}));
}

// The cases pin down three orders. Textures are released in registration order (z before a), fonts
// in id order (af before zf), and restoring All handles textures before fonts. Flags of 0 touch
// nothing.
TEST(ResourceManagerTest, GLFlagsPickTexturesAndFonts) {
    ResourceManager resources;
    resources.addTexture("Z_TEX", new FakeTexture("z"));
    resources.addTexture("A_TEX", new FakeTexture("a"));
    resources.addFont("Z_FONT", new FakeFont("zf"));
    resources.addFont("A_FONT", new FakeFont("af"));

    const struct {
        bool restore;
        int flags;
        Lines want;
    } cases[] = {
        {false, ResourceManager::Textures, {"release z", "release a"}},  // registration order
        {false, ResourceManager::Fonts, {"release af", "release zf"}},   // id order
        {true, ResourceManager::All, {"restore z", "restore a", "restore af", "restore zf"}},
        {true, 0, {}},
    };
    for (const auto& c : cases) {
        journal.clear();
        if (c.restore)
            resources.restoreGL(c.flags);
        else
            resources.releaseGL(c.flags);
        EXPECT_EQ(journal, c.want) << c.flags;
    }
}

}  // namespace

namespace {

// Ids registered with a loader: nothing is made until the id is looked up, the
// slot is taken at registration, and whatever replaces the id drops its loader.
TEST(ResourceManagerTest, OnDemandEntriesLoadOnceOnFirstLookUp) {
    journal.clear();
    {
        ResourceManager resources;
        // Returns a loader that logs and then makes the texture. The captured name is a string
        // literal, so it outlives the loader.
        auto texture = [](const char* name) {
            return [name] {
                journal.push_back(std::string("load ") + name);
                return static_cast<Texture*>(new FakeTexture(name));
            };
        };
        resources.addTexture("EAGER", new FakeTexture("eager"));
        resources.addTextureOnDemand("LATER", texture("later"));
        resources.addTextureOnDemand("REPLACED", texture("never"));
        resources.addFontOnDemand("FONT", [] {
            journal.push_back("load font");
            return static_cast<Font*>(new FakeFont("font"));
        });
        resources.addFontOnDemand("NO_FONT", [] { return static_cast<Font*>(nullptr); });
        EXPECT_EQ(journal, Lines{}) << "registration loaded something";
        // Registering reserves the slot, so LATER gets index 1 before anything is loaded.
        EXPECT_EQ(resources.getTextureIndex("LATER"), 1);
        EXPECT_FALSE(resources.isLoaded("LATER"));
        EXPECT_TRUE(resources.isLoaded("EAGER"));
        EXPECT_FALSE(resources.isLoaded("NEVER_ADDED"));

        // Not loaded yet: nothing to release or restore.
        resources.releaseGL(ResourceManager::All);
        resources.restoreGL(ResourceManager::All);
        // Only the eager texture shows up, because unloaded entries are skipped by both release
        // and restore.
        EXPECT_EQ(journal, (Lines{"release eager", "restore eager"}));
        journal.clear();

        Texture* later = resources.getTexture("LATER");
        ASSERT_NE(later, nullptr);
        // A second lookup returns the same object, so the loader runs only once.
        EXPECT_EQ(resources.getTexture("LATER"), later);
        EXPECT_TRUE(resources.isLoaded("LATER"));
        resources.addTexture("REPLACED", new FakeTexture("instead"));
        // Replacing REPLACED with an eager texture keeps slot 2 and drops its loader, which is why
        // "load never" never appears.
        EXPECT_EQ(static_cast<FakeTexture*>(resources.getTexture("REPLACED"))->name, "instead");
        EXPECT_EQ(resources.getTextureIndex("REPLACED"), 2);
        Font* font = resources.getFont("FONT");
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(resources.getFont("FONT"), font);
        // A loader that returns null makes the lookup return null.
        EXPECT_EQ(resources.getFont("NO_FONT"), nullptr);
        EXPECT_EQ(journal, (Lines{"load later", "load font"}));
        journal.clear();
    }
    EXPECT_EQ(journal, (Lines{"delete eager", "delete later", "delete instead", "delete font"}));
}

// Looking up A loads it first. loadPending then loads B and the three fonts in registration order,
// and a second call finds nothing waiting. A manager destroyed with an unused loader must not run
// it.
TEST(ResourceManagerTest, LoadPendingRunsEveryWaitingLoaderAndAnUnusedOneIsNeverRun) {
    journal.clear();
    {
        ResourceManager resources;
        resources.addTextureOnDemand("B", [] {
            journal.push_back("load b");
            return static_cast<Texture*>(new FakeTexture("b"));
        });
        resources.addTextureOnDemand("A", [] {
            journal.push_back("load a");
            return static_cast<Texture*>(new FakeTexture("a"));
        });
        // Several of a kind: each load must leave the rest of the waiting list intact.
        for (const char* id : {"F", "G", "H"}) {
            // The id is copied into a std::string captured by value, so each loader logs and names
            // its own font.
            const std::string name = id;
            resources.addFontOnDemand(name, [name] {
                journal.push_back("load " + name);
                return static_cast<Font*>(new FakeFont(name));
            });
        }
        resources.getTexture("A");
        resources.loadPending();
        resources.loadPending();
        EXPECT_EQ(journal, (Lines{"load a", "load b", "load F", "load G", "load H"}));
        EXPECT_TRUE(resources.isLoaded("B"));
        EXPECT_TRUE(resources.isLoaded("H"));
        EXPECT_EQ(static_cast<FakeFont*>(resources.getFont("G"))->name, "G");
    }
    journal.clear();
    {
        ResourceManager resources;
        resources.addTextureOnDemand("UNUSED", [] {
            journal.push_back("load unused");
            return static_cast<Texture*>(new FakeTexture("unused"));
        });
    }
    EXPECT_EQ(journal, Lines{}) << "a manager destroyed unused must not load to delete";
}

}  // namespace
