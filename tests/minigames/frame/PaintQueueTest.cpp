// The frame's paint queue and its transparent-area meter, on software images:
// edits land in order, each texture is uploaded once a replay, and the meter
// kept edit by edit always agrees with a full scan.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SDLSurfaceImage.h"
#include "engine/render/Texture.h"
#include "game/minigames/frame/MiniGameBase.h"
#include "game/minigames/frame/PaintQueue.h"
#include "game/minigames/frame/TransparentAreaMeter.h"

namespace {

// A texture over a software image that counts its uploads.
class SoftTexture final : public Texture {
public:
    SoftTexture(int w, int h, bool withImage = true) : image(withImage ? new SDLSurfaceImage(w, h) : nullptr), w(w), h(h) {}
    void load() override {}
    void bind() override {}
    void restore() override { ++uploads; }
    void release() override { ++releases; }
    int getWidth() const override { return w; }
    int getHeight() const override { return h; }
    int getTexWidth() const override { return w; }
    int getTexHeight() const override { return h; }
    Image* getImage() const override { return image.get(); }

    int uploads = 0;
    int releases = 0;

private:
    std::unique_ptr<SDLSurfaceImage> image;
    int w, h;
};

void fill(Image& image, const Color& c) {
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x) image.setPixel(x, y, c);
}

// A soft round brush: alpha falling from `peak` at the centre to 0 at the rim.
std::unique_ptr<SDLSurfaceImage> brush(int size, int peak) {
    auto image = std::make_unique<SDLSurfaceImage>(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            image->setPixel(x, y, Color(255, 255, 255, uint8_t(d >= 1 ? 0 : peak * (1 - d))));
        }
    return image;
}

ImageEdit alphaEdit(float x, float y, Image* source, bool subtract = false, bool replace = false) {
    ImageEdit e;
    e.x = x;
    e.y = y;
    e.source = source;
    e.sourceRect = RectF(0, 0, float(source->getWidth()), float(source->getHeight()));
    e.red = e.green = e.blue = false;
    e.subtract = subtract;
    e.replace = replace;
    return e;
}

TEST(PaintQueue, EditsLandInOrderAndEachTextureIsUploadedOnceAReplay) {
    SoftTexture a(40, 30), b(20, 20), empty(10, 10, false);
    fill(*a.getImage(), Color(10, 10, 10, 0));
    auto dab = brush(16, 200);
    PaintQueue queue;
    queue.add(&a, alphaEdit(4, 4, dab.get()));
    queue.add(&a, alphaEdit(4, 4, dab.get(), true));  // taken off again: order matters
    queue.add(&b, alphaEdit(0, 0, dab.get()));
    queue.add(&empty, alphaEdit(0, 0, dab.get()));
    queue.add(nullptr, alphaEdit(0, 0, dab.get()));
    EXPECT_EQ(queue.pendingFor(&a), 2);
    EXPECT_FALSE(queue.empty());
    queue.replay();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.pendingFor(&a), 0);
    EXPECT_EQ(a.uploads, 1);
    EXPECT_EQ(b.uploads, 1);
    EXPECT_EQ(empty.uploads, 0) << "a texture without a software image only loses its edits";
    EXPECT_EQ(a.getImage()->getPixel(12, 12).a, 0) << "added then subtracted, in the order queued";
    EXPECT_GT(b.getImage()->getPixel(8, 8).a, 150);
    // A replay with nothing new uploads nothing.
    queue.replay();
    EXPECT_EQ(a.uploads, 1);
}

// The meter is only worth having if it never drifts from the full scan, edge
// pieces and all.
TEST(TransparentAreaMeter, KeptEditByEditItAgreesWithAFullScan) {
    struct Case {
        const char* what;
        float x, y;
        bool subtract, replace;
    } cases[] = {
        {"inside", 20, 10, false, false},
        {"again on the same place, capped at 255", 20, 10, false, false},
        {"over the left and top edges", -8, -6, false, false},
        {"over the right and bottom edges", 90, 50, false, false},
        {"half off the picture part of a padded image", 100, 20, false, false},
        {"wiped", 24, 14, true, false},
        {"replacing", 50, 30, false, true},
        {"entirely outside", 300, 300, false, false},
    };
    SoftTexture layer(128, 64);
    fill(*layer.getImage(), Color(200, 190, 180, 0));
    // Only the top-left 110 x 60 is the picture; the rest is padding.
    TransparentAreaMeter meter;
    meter.attach(layer.getImage(), 110, 60);
    EXPECT_EQ(meter.transparentArea(), 110 * 60);
    EXPECT_EQ(meter.coveredPermille(), 0);
    PaintQueue queue;
    queue.watch(&layer, &meter);
    auto dab = brush(24, 180);
    for (const Case& c : cases) {
        queue.add(&layer, alphaEdit(c.x, c.y, dab.get(), c.subtract, c.replace));
        queue.replay();
        TransparentAreaMeter fresh;
        fresh.attach(layer.getImage(), 110, 60);
        EXPECT_EQ(meter.transparentArea(), fresh.transparentArea()) << c.what;
    }
    EXPECT_GT(meter.coveredPermille(), 0);
    // Over the whole image the meter is the frame's own measure.
    TransparentAreaMeter whole;
    whole.attach(layer.getImage(), 128, 64);
    EXPECT_EQ(whole.transparentArea(), MiniGameBase::transparentArea(layer.getImage()));
}

TEST(TransparentAreaMeter, NoImageOrAFullyOpaqueOneMeasuresWithoutDividingByZero) {
    TransparentAreaMeter meter;
    meter.attach(nullptr, 50, 50);
    EXPECT_EQ(meter.area(), 0);
    EXPECT_EQ(meter.coveredPermille(), 0);
    meter.afterEdit(Rect(0, 0, 10, 10));
    EXPECT_EQ(meter.transparentArea(), 0);
    SDLSurfaceImage opaque(8, 8);
    fill(opaque, Color(0, 0, 0, 255));
    meter.attach(&opaque, 100, 100);  // larger than the image: clipped to it
    EXPECT_EQ(meter.area(), 64);
    // Alpha 255 counts 255/256 of a pixel, as in the frame's measure: 63 of 64 covered.
    EXPECT_EQ(meter.coveredPermille(), 984);
}

}  // namespace
