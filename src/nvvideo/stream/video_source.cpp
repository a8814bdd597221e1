#include "nvvideo/stream/video_source.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "nvvideo/stream/feed.h"

namespace nvvideo {
namespace {

// Keeps a corrupt header from asking for gigabytes.
constexpr std::int64_t mostPixels = 4096 * 4096;

// How long a packet that is out of order is waited for.
constexpr int reorderMicroseconds = 20'000;

// Room for the burst of packets that a key frame is.
constexpr int socketBufferBytes = 2 << 20;

constexpr double usualFrameSeconds = 1. / 30;

// Threads that each decode a slice of the same picture hold nothing back.
constexpr int sliceThreads = 4;

// Where the decoder cannot tell by itself that a picture is whole, it is taken to be whole when no piece of
// it has come for this long: several times the gap between the packets of one picture on a fast link, and a
// small part of the time between two pictures. Each piece that comes later than that doubles it, up to the
// longest; past that, a picture waits for the next to begin. A run of pictures without a late piece halves
// it again.
constexpr std::chrono::milliseconds firstPiecesPause{3};
constexpr std::chrono::milliseconds longestPiecesPause{24};
constexpr int wholePicturesToShrink = 150;  // five seconds at 30 pictures a second

// Pictures that the reader may take in ahead of the decoder; when more come, the oldest are dropped whole.
// A pilot wants the newest, and a decoder that falls behind would otherwise never catch up.
constexpr std::size_t mostWaitingPictures = 8;

// The types of the units that begin a key picture.
constexpr int h264KeySliceUnit = 5;
constexpr int h264SequenceSetUnit = 7;
constexpr int hevcFirstKeyUnit = 16;
constexpr int hevcLastKeyUnit = 23;
constexpr int hevcFirstSetUnit = 32;
constexpr int hevcLastSetUnit = 34;

// The longest wait before looking for a request to stop.
constexpr std::chrono::milliseconds glance{50};

bool HasOnlyVideoOf(const AVFormatContext& input, std::initializer_list<AVCodecID> codecs) {
    for (const AVStream* stream : std::span(input.streams, input.nb_streams)) {
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            std::ranges::find(codecs, stream->codecpar->codec_id) == codecs.end()) {
            return false;
        }
    }
    return true;
}

// Whether the pieces of a picture come apart over RTP, each slice and parameter set a packet of its own.
bool ComesInPieces(const AVFormatContext& input) {
    return std::string_view(input.iformat->name) == "rtsp" &&
           HasOnlyVideoOf(input, {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC});
}

// How many pictures the pieces belong to, each picture's pieces having its time.
std::size_t CountPictures(const std::deque<ffmpeg::Owned<AVPacket>>& pieces) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (index == 0 || pieces[index]->pts != pieces[index - 1]->pts) ++count;
    }
    return count;
}

}  // namespace

VideoSource::VideoSource(const VideoAddress& address, std::stop_token stop)
    : isFile(address.isFile), stop(std::move(stop)), deadline(Clock::now() + longestSilence) {
    av_log_set_level(AV_LOG_QUIET);  // its messages quote the address, password and all
    Open(address.url);
    if (isFile) Check(avformat_find_stream_info(input.get(), nullptr));
    piecesPause = firstPiecesPause;
    if (gathersPieces) reader = std::jthread([this] { ReadPieces(); });
}

// The reader ends at the demuxer's next look at its interrupt callback.
VideoSource::~VideoSource() {
    isClosing = true;
}

void VideoSource::Open(const std::string& url) {
    AVFormatContext* context = ffmpeg::Own(avformat_alloc_context()).release();
    context->interrupt_callback = {[](void* opaque) -> int {
                                       const auto& self = *static_cast<VideoSource*>(opaque);
                                       return self.stop.stop_requested() || self.isClosing ||
                                              Clock::now() > self.deadline.load();
                                   },
                                   this};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", isFile ? "file" : "tcp,udp,rtp", 0);
    if (!isFile) {
        context->flags |= AVFMT_FLAG_NOBUFFER;
        context->max_delay = reorderMicroseconds;
        av_dict_set(&options, "allowed_media_types", "video", 0);
        av_dict_set_int(&options, "buffer_size", socketBufferBytes, 0);
        av_dict_set_int(&options, "fifo_size", 0, 0);  // no queue, and no thread to fill it
        av_dict_set_int(&options, "scan_all_pmts", 0, 0);
    }
    const int result = avformat_open_input(&context, url.c_str(), nullptr, &options);  // frees it on failure
    av_dict_free(&options);
    input.reset(context);
    Check(result);
    gathersPieces = !isFile && ComesInPieces(*input);
    decodesPieces = gathersPieces && HasOnlyVideoOf(*input, {AV_CODEC_ID_H264});
    if (gathersPieces) input->flags |= AVFMT_FLAG_NOPARSE;
}

const AVFrame* VideoSource::NextPicture() {
    // The decoder's errors mean damaged data, which the next key frame mends.
    while (!decoder || avcodec_receive_frame(decoder.get(), picture.get()) < 0) {
        if (hasEnded || stop.stop_requested()) return nullptr;
        FeedDecoder();
    }
    if (isFile) WaitUntilDue();
    return picture.get();
}

void VideoSource::FeedDecoder() {
    int result = 0;
    if (gathersPieces) {
        result = TakePiece();
    } else {
        deadline = Clock::now() + longestSilence;
        av_packet_unref(packet.get());
        result = av_read_frame(input.get(), packet.get());
    }
    if (result == AVERROR_EOF) {
        hasEnded = true;
        if (decoder) SendGathered();
        if (decoder) avcodec_send_packet(decoder.get(), nullptr);  // asks for the pictures it has held back
        return;
    }
    if (result == AVERROR(EAGAIN)) return;
    Check(result);

    // Without probing, the streams are known only as their packets arrive.
    AVStream& owner = *input->streams[packet->stream_index];
    const bool isCoverArt = (owner.disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
    if (!decoder && owner.codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !isCoverArt) StartDecoder(owner);
    if (&owner != stream) return;
    if (gathersPieces) return Gather();
    avcodec_send_packet(decoder.get(), packet.get());
}

void VideoSource::ReadPieces() {
    for (;;) {
        auto piece = ffmpeg::Own(av_packet_alloc());
        deadline = Clock::now() + longestSilence;
        const int result = av_read_frame(input.get(), piece.get());
        if (result == AVERROR(EAGAIN)) continue;
        const std::scoped_lock lock(piecesLock);
        if (result < 0) readingEnd = result;
        if (result >= 0) pieces.push_back(std::move(piece));
        DropOldPictures();
        piecesArrived.notify_one();
        if (result < 0) return;
    }
}

// Moves the next piece into `packet`, and answers as reading a packet would: AVERROR(EAGAIN) while none has
// come, which after a pause in a picture's pieces sends the picture to the decoder.
int VideoSource::TakePiece() {
    const bool awaitsMore = !gathered.empty() && piecesPause <= longestPiecesPause;
    std::unique_lock lock(piecesLock);
    const bool hasCome = piecesArrived.wait_for(lock, stop, awaitsMore ? piecesPause : glance,
                                                [&] { return !pieces.empty() || readingEnd < 0; });
    if (!hasCome) {
        lock.unlock();
        if (awaitsMore) {
            SendGathered();
            wasSentAtPause = true;
        }
        return AVERROR(EAGAIN);
    }
    if (pieces.empty()) return readingEnd;
    packet = std::move(pieces.front());
    pieces.pop_front();
    takenTime = packet->pts;
    return 0;
}

// The pictures after one that was dropped are decoded from what is not there, and show damage until the next
// key picture. So when one waits, all before it go; otherwise the oldest. The picture that the decoder has
// begun stays, or it would be shown without its end.
void VideoSource::DropOldPictures() {
    if (CountPictures(pieces) <= mostWaitingPictures) return;
    auto first = std::ranges::find_if(pieces, [&](const auto& piece) { return piece->pts != takenTime; });
    auto end = std::find_if(std::make_reverse_iterator(pieces.end()), std::make_reverse_iterator(first),
                            [&](const auto& piece) { return IsKeyPiece(*piece); })
                   .base();
    if (end != first) {
        // Back to the first piece of that key picture, its parameter sets.
        const std::int64_t keyTime = (*(end - 1))->pts;
        while (end != first && (*(end - 1))->pts == keyTime) --end;
    }
    if (end == first && first != pieces.end()) {
        end =
            std::find_if(first, pieces.end(), [&](const auto& piece) { return piece->pts != (*first)->pts; });
    }
    pieces.erase(first, end);
}

bool VideoSource::IsKeyPiece(const AVPacket& piece) const {
    if ((piece.flags & AV_PKT_FLAG_KEY) != 0) return true;
    // After its start code, the unit's type.
    const std::span bytes(piece.data, static_cast<std::size_t>(piece.size));
    const auto start = std::ranges::search(bytes, std::array<std::uint8_t, 3>{0, 0, 1});
    if (start.empty() || start.end() == bytes.end()) return false;
    const std::uint8_t header = *start.end();
    if (!decodesPieces) {
        const int type = header >> 1 & 0x3f;
        return (type >= hevcFirstKeyUnit && type <= hevcLastKeyUnit) ||
               (type >= hevcFirstSetUnit && type <= hevcLastSetUnit);
    }
    const int type = header & 0x1f;
    return type == h264KeySliceUnit || type == h264SequenceSetUnit;
}

// A picture is whole after a pause, or once a piece of the next one arrives, which is as soon as the
// demuxer's own parser would know it; but that parser also cuts a picture in two at the parameter sets that
// some cameras send before each of its slices, and the decoder then shows the pieces as pictures of their
// own.
void VideoSource::Gather() {
    if (decodesPieces) return GatherUnits();
    if (wasSentAtPause && packet->pts == gatheredTime) {
        // Its picture has been shown without it, and the rest of that picture is dropped.
        NoteLatePiece();
        return;
    }
    if (packet->pts != gatheredTime) NoteWholePicture();
    wasSentAtPause = isSentPictureLate = false;
    if (packet->pts != gatheredTime || packet->pts == AV_NOPTS_VALUE) SendGathered();
    gatheredTime = packet->pts;
    isGatheredKey = isGatheredKey || (packet->flags & AV_PKT_FLAG_KEY) != 0;
    gathered.insert(gathered.end(), packet->data, packet->data + packet->size);
}

// An H.264 decoder that is told that its input comes in pieces finishes a picture with its last slice, and
// shows nothing of it before. So each unit, a slice or a parameter set, goes to it once it is whole: when the
// next one begins, or after a pause. A slice that comes late is decoded into its picture all the same. Only
// a unit sent at a pause before its end had come is lost, and with it what is decoded from it up to the next
// key picture; a large unit comes in several pieces, and only the first of them begins with a start code.
void VideoSource::GatherUnits() {
    const std::span bytes(packet->data, static_cast<std::size_t>(packet->size));
    const bool beginsUnit = bytes.size() >= 3 && bytes[0] == 0 && bytes[1] == 0 &&
                            (bytes[2] == 1 || (bytes.size() >= 4 && bytes[2] == 0 && bytes[3] == 1));
    if (!beginsUnit && gathered.empty()) {
        // The rest of a unit that has gone without it.
        if (wasSentAtPause) {
            NoteLatePiece();
        } else {
            wholePictures = 0;
        }
        return;
    }
    if (packet->pts != gatheredTime) {
        if (!isSentPictureLate) NoteWholePicture();
        isSentPictureLate = false;
    }
    wasSentAtPause = false;
    if (beginsUnit) SendGathered();
    gatheredTime = packet->pts;
    isGatheredKey = isGatheredKey || (packet->flags & AV_PKT_FLAG_KEY) != 0;
    gathered.insert(gathered.end(), bytes.begin(), bytes.end());
}

// A piece came after its picture had been taken for whole: the pause doubles, once for each picture.
void VideoSource::NoteLatePiece() {
    if (!isSentPictureLate) piecesPause *= 2;
    isSentPictureLate = true;
    wholePictures = 0;
}

// A run of whole pictures halves the pause again.
void VideoSource::NoteWholePicture() {
    if (++wholePictures < wholePicturesToShrink) return;
    piecesPause = std::max(piecesPause / 2, firstPiecesPause);
    wholePictures = 0;
}

void VideoSource::SendGathered() {
    if (gathered.empty()) return;
    const auto whole = ffmpeg::Own(av_packet_alloc());
    ffmpeg::Check(av_new_packet(whole.get(), static_cast<int>(gathered.size())));
    std::ranges::copy(gathered, whole->data);
    whole->pts = whole->dts = gatheredTime;
    if (isGatheredKey) whole->flags |= AV_PKT_FLAG_KEY;
    avcodec_send_packet(decoder.get(), whole.get());
    gathered.clear();
    isGatheredKey = false;
}

void VideoSource::StartDecoder(AVStream& video) {
    const AVCodec* codec = avcodec_find_decoder(video.codecpar->codec_id);
    if (!codec) Check(AVERROR_DECODER_NOT_FOUND);
    decoder = ffmpeg::Own(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(decoder.get(), video.codecpar));
    decoder->max_pixels = mostPixels;
    decoder->thread_type = FF_THREAD_SLICE;  // threads that each took a picture would hold pictures back
    decoder->thread_count = sliceThreads;
    if (!isFile) decoder->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (decodesPieces) decoder->flags2 |= AV_CODEC_FLAG2_CHUNKS;
    Check(avcodec_open2(decoder.get(), codec, nullptr));
    stream = &video;
}

void VideoSource::WaitUntilDue() {
    const std::int64_t timestamp = picture->best_effort_timestamp;
    const AVRational rate = av_guess_frame_rate(input.get(), stream, picture.get());
    double gap = rate.num > 0 && rate.den > 0 ? 1 / av_q2d(rate) : usualFrameSeconds;
    if (timestamp != AV_NOPTS_VALUE && lastTimestamp != AV_NOPTS_VALUE && timestamp > lastTimestamp) {
        gap =
            (static_cast<double>(timestamp) - static_cast<double>(lastTimestamp)) * av_q2d(stream->time_base);
    }
    lastTimestamp = timestamp;

    // A jump in the timestamps is not waited out, and a hold-up not made up for.
    const std::chrono::duration<double> wait(std::min(gap, 1.));
    if (Clock::now() - due > std::chrono::seconds(1)) due = Clock::now();
    due += std::chrono::duration_cast<Clock::duration>(wait);
    PauseUntil(stop, due);
}

// In the words of a pilot, who cannot look the codes up.
void VideoSource::Check(int result) const {
    if (result >= 0) return;
    if (result == AVERROR_HTTP_UNAUTHORIZED || result == AVERROR_HTTP_FORBIDDEN) {
        throw Refusal("the camera refuses the user name or password: check them in the video's address");
    }
    if (result == AVERROR(ECONNREFUSED)) {
        throw std::runtime_error(
            "the camera refused the connection: check that it is on, and the port in the "
            "video's address");
    }
    if (result == AVERROR_EXIT || Clock::now() > deadline.load()) {
        throw std::runtime_error(
            "nothing has come from the camera for two seconds: check that it is on, "
            "in range and sending to this address");
    }
    ffmpeg::Check(result);
}

}  // namespace nvvideo
