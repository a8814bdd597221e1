/*
 * Gives FFmpeg's C objects a single owner each and turns its negative result codes into
 * exceptions, so that callers need no clean-up of their own on failure.
 */
#pragma once

// FFmpeg's headers, with owners for its objects and exceptions for its errors.

#include <array>
#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace nvvideo::ffmpeg {

// One deleter serves all the types by overload. Most of these functions want a pointer to the
// pointer, so they get the address of the parameter.
struct Release {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class Object>
using Owned = std::unique_ptr<Object, Release>;

// FFmpeg's errors are negative; zero and positive results pass.
inline void Check(int result) {
    if (result >= 0) return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw std::runtime_error(text.data());
}

// Takes over what an allocating function returned.
template <class Object>
Owned<Object> Own(Object* object) {
    if (!object) throw std::bad_alloc();
    return Owned<Object>(object);
}

}  // namespace nvvideo::ffmpeg
