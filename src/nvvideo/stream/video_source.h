#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "nvvideo/pause.h"
#include "nvvideo/stream/addresses.h"
#include "nvvideo/stream/ffmpeg.h"

namespace nvvideo {

// One connection to a camera, or one pass through a file, giving decoded pictures. A pilot flies by them, so
// nothing of a live source is probed, buffered or decoded ahead. Whatever waits throws once the source has
// been silent for too long or the thread is asked to stop.
//
// A camera over RTSP sends each picture in pieces, and nothing that the demuxer passes on says which piece
// is the last. A thread of its own takes them in as they come, so that a pause after a piece can tell that
// what has come is whole, without waiting for the next picture to begin. An H.264 decoder is handed each
// slice as it is whole and finishes the picture with its last one, so slices may come as far apart as they
// will; other video is handed whole pictures. A camera whose pieces come with pauses between them, as a
// slow radio may send them, is found out by the pieces that come after what they belong to was handed on:
// each such event makes the pause longer, up to waiting for what comes next, and a long run of pictures
// without one makes it shorter again.
class VideoSource {
public:
    VideoSource(const VideoAddress& address, std::stop_token stop);
    VideoSource(const VideoSource&) = delete;
    VideoSource& operator=(const VideoSource&) = delete;
    ~VideoSource();

    // Waits for the next picture, which is valid until the next call. Null at the end.
    const AVFrame* NextPicture();

private:
    void Open(const std::string& url);
    void FeedDecoder();
    void ReadPieces();
    int TakePiece();
    void Gather();
    void GatherUnits();
    void NoteLatePiece();
    void NoteWholePicture();
    void DropOldPictures();
    bool IsKeyPiece(const AVPacket& piece) const;
    void SendGathered();
    void StartDecoder(AVStream& video);
    void WaitUntilDue();
    void Check(int result) const;

    bool isFile;
    std::stop_token stop;
    std::atomic<Clock::time_point> deadline;
    std::atomic<bool> isClosing = false;

    ffmpeg::Owned<AVFormatContext> input;
    ffmpeg::Owned<AVCodecContext> decoder;
    ffmpeg::Owned<AVPacket> packet = ffmpeg::Own(av_packet_alloc());
    ffmpeg::Owned<AVFrame> picture = ffmpeg::Own(av_frame_alloc());
    AVStream* stream = nullptr;
    bool hasEnded = false;

    // The pieces of the picture that is arriving, when the stream comes in pieces.
    bool gathersPieces = false;
    bool decodesPieces = false;  // a slice at a time
    std::vector<std::uint8_t> gathered;
    std::int64_t gatheredTime = AV_NOPTS_VALUE;
    bool isGatheredKey = false;
    bool wasSentAtPause = false;              // what was gathered has gone to the decoder
    bool isSentPictureLate = false;           // and a piece of it has come since
    std::chrono::milliseconds piecesPause{};  // after which a picture counts as whole
    int wholePictures = 0;                    // since the last that had a piece come late

    // Pieces that the reader has taken in, and how its reading ended, guarded by the lock.
    std::mutex piecesLock;
    std::condition_variable_any piecesArrived;
    std::deque<ffmpeg::Owned<AVPacket>> pieces;
    std::int64_t takenTime = AV_NOPTS_VALUE;  // of the piece that was taken last
    int readingEnd = 0;

    // For playing a file at its own rate.
    Clock::time_point due;
    std::int64_t lastTimestamp = AV_NOPTS_VALUE;

    std::jthread reader;  // last, so that it has ended before what it uses goes
};

}  // namespace nvvideo
