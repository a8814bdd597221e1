#pragma once

namespace engine {

// Owns one GL object, made on first use. Caches outlive the context, so an object remembers which context
// it came from and counts as missing once that one is gone.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind) : kind(kind) {}
    ~GpuObject() { Release(); }
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    bool Exists() const;
    unsigned Id();
    void Release();

    // Makes every object missing, as its context is about to be destroyed.
    static void ForgetAll();

private:
    Kind kind;
    unsigned id = 0;
    int context = 0;
};

}  // namespace engine
