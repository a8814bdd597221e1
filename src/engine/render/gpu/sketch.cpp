/*
 * Folds the bytes noted during a sketch into one 64-bit digest. The constructor puts the sketch in
 * `taking`, the static functions work on whatever is there, and the destructor empties it; with no
 * sketch, notes are dropped. Order counts: the same values noted in another order give another
 * digest.
 */
#include "engine/render/gpu/sketch.h"

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

Sketch* taking = nullptr;

constexpr std::uint64_t startingDigest = 0xcbf29ce484222325;
constexpr std::uint64_t mixingFactor = 0x100000001b3;

// Eight bytes at a time: the corners of a menu come to a few hundred kilobytes a frame.
std::uint64_t Mix(std::uint64_t digest, std::uint64_t word) {
    digest = (digest ^ word) * mixingFactor;
    // Multiplying carries a change only towards the higher bits; the shift brings it back to the
    // lower ones.
    return digest ^ (digest >> 29);
}

}  // namespace

Sketch::Sketch() : digest(startingDigest) {
    // Thrown before `taking` is touched, and no destructor runs after it, so the sketch under way
    // goes on.
    if (taking) throw std::logic_error("a sketch is being taken already");
    taking = this;
}

Sketch::~Sketch() {
    taking = nullptr;
}

bool Sketch::IsTaking() {
    return taking != nullptr;
}

void Sketch::MarkRestless() {
    if (taking) taking->restless = true;
}

std::uint64_t Sketch::FreshRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void Sketch::NoteBytes(std::span<const std::byte> bytes) {
    if (!taking) return;
    // The length goes in first, so that three bytes differ from the same three and a zero, which
    // pad to the same word.
    std::uint64_t digest = Mix(taking->digest, bytes.size());
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        digest = Mix(digest, word);
    }
    // Of 20 bytes, the loop takes 16 and the last 4 are padded with zeros here.
    if (at < bytes.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, bytes.size() - at);
        digest = Mix(digest, word);
    }
    taking->digest = digest;
}

}  // namespace engine
