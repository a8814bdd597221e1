#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

namespace engine {

// A frame's drawing gone through without drawing, to learn whether its picture would differ from the last
// one drawn. While a sketch is taken, render passes hand the driver nothing: they note what each draw
// depends on (the target and its area, the clip, the matrices, the corners, the material with the
// revisions of its pictures, the mesh, the lights, the time if the shader reads it), and the notes are
// boiled down to one number. Equal numbers mean the same calls with the same inputs, so the same picture.
//
// A pass that cannot tell what it would draw, such as an image effect that throws new noise each time,
// marks the sketch restless: its picture counts as new every frame.
class Sketch {
    template <class T>
    static constexpr bool Plain = std::is_standard_layout_v<T>&& std::is_trivially_destructible_v<T>;

public:
    // Begins a sketch; there is one at a time.
    Sketch();
    ~Sketch();
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;

    // Whether a sketch is being taken, so that passes note instead of draw.
    static bool IsTaking();

    // Plain values only: what owns memory elsewhere is noted by its parts.
    template <class T>
    requires Plain<T>
    static void Note(const T& value) { NoteBytes(std::as_bytes(std::span(&value, 1))); }
    template <class T>
    requires Plain<T>
    static void Note(std::span<const T> values) { NoteBytes(std::as_bytes(values)); }
    static void MarkRestless();

    // A number never handed out before, for a picture or a mesh whose content has just been made or
    // changed: a sketch notes that number in place of the content.
    static std::uint64_t FreshRevision();

    std::uint64_t Digest() const { return digest; }
    bool IsRestless() const { return restless; }

private:
    static void NoteBytes(std::span<const std::byte> bytes);

    std::uint64_t digest;
    bool restless = false;
};

}  // namespace engine
