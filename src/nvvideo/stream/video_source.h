#pragma once

#include <vector>

#include "nvvideo/pause.h"
#include "nvvideo/stream/addresses.h"
#include "nvvideo/stream/ffmpeg.h"

namespace nvvideo {

// One connection to a camera, or one pass through a file, giving decoded pictures. A pilot flies by them, so
// nothing of a live source is probed, buffered or decoded ahead. Whatever waits throws once the source has
// been silent for too long or the thread is asked to stop.
class VideoSource {
public:
    VideoSource(const VideoAddress& address, std::stop_token stop);
    VideoSource(const VideoSource&) = delete;
    VideoSource& operator=(const VideoSource&) = delete;

    // Waits for the next picture, which is valid until the next call. Null at the end.
    const AVFrame* NextPicture();

private:
    void Open(const std::string& url);
    void FeedDecoder();
    void Gather();
    void SendGathered();
    void StartDecoder(AVStream& video);
    void WaitUntilDue();
    void Check(int result) const;

    bool isFile;
    std::stop_token stop;
    Clock::time_point deadline;

    ffmpeg::Owned<AVFormatContext> input;
    ffmpeg::Owned<AVCodecContext> decoder;
    ffmpeg::Owned<AVPacket> packet = ffmpeg::Own(av_packet_alloc());
    ffmpeg::Owned<AVFrame> picture = ffmpeg::Own(av_frame_alloc());
    AVStream* stream = nullptr;
    bool hasEnded = false;

    // The pieces of the picture that is arriving, when the stream comes in pieces.
    bool gathersPieces = false;
    std::vector<std::uint8_t> gathered;
    std::int64_t gatheredTime = AV_NOPTS_VALUE;
    bool isGatheredKey = false;

    // For playing a file at its own rate.
    Clock::time_point due;
    std::int64_t lastTimestamp = AV_NOPTS_VALUE;
};

}  // namespace nvvideo
