/*
 * Hands each playback from the thread that calls Play to one worker thread, which owns the device
 * and the voices. Play queues under the mutex and wakes the worker. The worker takes the queue,
 * starts voices, feeds them and sleeps until there is news or the next feed is due. The destructor
 * ends that loop and joins the thread.
 */
#include "engine/audio/speaker.h"

#include <list>

#include <AL/alc.h>

#include "engine/audio/voice.h"

namespace engine {
namespace {

// Also how soon a change of volume or pitch is heard.
constexpr std::chrono::milliseconds feedInterval{15};

// The default sound device, ready for OpenAL calls for as long as this lives.
class Device {
public:
    Device() : device(alcOpenDevice(nullptr)), context(device ? alcCreateContext(device, nullptr) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    bool IsOpen() const { return context != nullptr; }

private:
    ALCdevice* device;
    ALCcontext* context;
};

}  // namespace

Speaker::Speaker() : thread(&Speaker::Run, this) {}

Speaker::~Speaker() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_one();
    thread.join();
}

void Speaker::Play(std::shared_ptr<const Playback> playback) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(playback));
    changed.notify_one();
}

void Speaker::Run() {
    // Declared before the voices, so that they are destroyed first, while the context their OpenAL
    // calls need is still current.
    const Device device;
    std::list<Voice> voices;
    const auto hasNews = [this] { return closing || !waiting.empty(); };

    std::unique_lock lock(mutex);
    while (!closing) {
        // Taking the whole queue in one swap lets the feeding below run unlocked, so Play does not
        // wait for file reads.
        const auto starting = std::exchange(waiting, {});
        lock.unlock();
        for (const auto& playback : starting) {
            if (device.IsOpen() && !playback->stopped) voices.emplace_back(playback);
        }
        voices.remove_if([](Voice& voice) { return !voice.Feed(); });

        lock.lock();
        if (voices.empty()) {
            changed.wait(lock, hasNews);
        } else {
            changed.wait_for(lock, feedInterval, hasNews);
        }
    }
}

}  // namespace engine
