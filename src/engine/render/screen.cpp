/*
 * Keeps the picture that stands for the screen, and a flag that gets even an unchanged frame
 * drawn.
 */
#include "engine/render/screen.h"

#include <utility>

#include "engine/render/gpu/render_texture.h"

namespace engine {
namespace {

std::shared_ptr<RenderTexture>& Picture() {
    static auto picture = std::make_shared<RenderTexture>(1136, 640);
    return picture;
}

bool redrawWanted = false;

}  // namespace

int Screen::Width() {
    return Picture()->Width();
}

int Screen::Height() {
    return Picture()->Height();
}

Vec2 Screen::Size() {
    return Vec2(Width(), Height());
}

void Screen::Resize(int width, int height) {
    // The new picture starts without the old pixels; whoever shares the old one keeps it alive.
    if (width != Width() || height != Height()) Picture() = std::make_shared<RenderTexture>(width, height);
}

void Screen::Redraw() {
    redrawWanted = true;
}

bool Screen::TakeRedraw() {
    // Reading the flag clears it, so several calls to `Redraw` before a frame force only one.
    return std::exchange(redrawWanted, false);
}

Bitmap Screen::Capture() {
    Bitmap bitmap = Picture()->ReadPixels();
    // Starts at the first pixel's alpha, byte 3, and makes each pixel opaque.
    for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += Bitmap::bytesPerPixel)
        bitmap.bytes[alpha] = 255;
    return bitmap;
}

const std::shared_ptr<RenderTexture>& Screen::Target() {
    return Picture();
}

}  // namespace engine
