#pragma once

#include "engine/render/ImageGraphics.h"

class SDLSurfaceImage;

// Software drawing into an SDLSurfaceImage with SDL blits and direct pixel
// arithmetic. Sources must be SDLSurfaceImages too.
class SDLImageGraphics final : public ImageGraphics {
public:
    explicit SDLImageGraphics(SDLSurfaceImage* target);

    void fillRect(int x, int y, int w, int h, const Color& color) override;
    void drawImage(int x, int y, Image* source, const RectF& sourceRect, bool blend) override;
    void combineChannels(float x, float y, Image* source, const RectF& sourceRect, bool red, bool green, bool blue,
                         bool alpha, bool replace, bool subtract) override;
    void multiplyChannels(float x, float y, Image* source, const RectF& sourceRect, bool red, bool green, bool blue,
                          bool alpha) override;

private:
    SDLSurfaceImage* target;
};
