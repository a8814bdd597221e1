#pragma once

namespace engine {

// A GL context that needs no display, for tests, the benchmark and the gallery. While one exists the
// frames are drawn, and `Screen::Capture` reads them back.
class OffscreenContext {
public:
    OffscreenContext();  // throws when the system has no surfaceless OpenGL ES 3
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace engine
