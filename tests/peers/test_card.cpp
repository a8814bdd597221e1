/*
 * Paints numbered cards straight into YUV planes, encodes them with libx264 through FFmpeg, and
 * reads numbers and colours back from RGBA pixels. Write takes one picture through painter,
 * encoder and container, either whole or cut at its H.264 unit borders with pauses between the
 * slices. The container writes to a URL or, by way of a custom AVIO buffer, to a callback; in both
 * cases the output has to be in place before the header is written. Painter and readers share
 * QuarterCorner and cardNumberBits, and the rows that are sampled must stay inside the band that
 * PaintCard draws.
 */
#include "peers/test_card.h"

#include <algorithm>
#include <span>
#include <thread>
#include <tuple>
#include <vector>

#include "nvvideo/nvvideo.h"
#include "nvvideo/stream/ffmpeg.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace peers {
namespace {

using namespace nvvideo::ffmpeg;

// A place on the card, as shares of its width and height.
struct Place {
    double x, y;
};

// Pixels take four bytes and rows have no padding. The place {0.25, 0.25} in 1280 by 720 is row
// 180, column 320, so byte 4 * (180 * 1280 + 320) = 922880. Both shares must stay below 1, which
// already lies past the last row or column.
const std::uint8_t* PixelAt(const std::uint8_t* pixels, int width, int height, Place place) {
    const auto row = static_cast<std::ptrdiff_t>(place.y * height);
    return pixels + 4 * (row * width + static_cast<int>(place.x * width));
}

const std::uint8_t* PixelAt(const std::uint8_t* frame, Place place) {
    return PixelAt(frame, nvvideo::frameWidth, nvvideo::frameHeight, place);
}

// Paints in the colour space of high-definition television.
void Fill(AVFrame& picture, Place from, Place to, Rgb colour) {
    const auto [r, g, b] = colour;
    // BT.709 weights, scaled to limited range: luma runs from 16 to 235 and chroma is centred on
    // 128. White has luma 255 and becomes 235, 128, 128; black becomes 16, 128, 128.
    const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double values[] = {16 + luma * 219 / 255, 128 + (b - luma) / 1.8556 * 224 / 255,
                             128 + (r - luma) / 1.5748 * 224 / 255};
    for (int plane = 0; plane < 3; ++plane) {
        // In 4:2:0 both chroma planes have half the width and height. Places are shares, so they
        // fit either size.
        const int width = picture.width >> (plane > 0);
        const int height = picture.height >> (plane > 0);
        // The lower bound is cut to a whole pixel and the upper one is left out, so neighbours
        // with a common border neither overlap nor leave a gap.
        for (auto y = static_cast<std::ptrdiff_t>(from.y * height); y < static_cast<int>(to.y * height);
             ++y) {
            // linesize can be larger than the width, as FFmpeg pads rows, so rows are stepped by
            // it.
            std::uint8_t* row = picture.data[plane] + y * picture.linesize[plane];
            std::fill(row + static_cast<int>(from.x * width), row + static_cast<int>(to.x * width),
                      static_cast<std::uint8_t>(std::lround(values[plane])));
        }
    }
}

Place QuarterCorner(int quarter) {
    return {quarter % 2 == 0 ? 0 : 0.5, quarter < 2 ? 0 : 0.5};
}

// The band goes on last because it covers part of the quarters. Bit 0 is the leftmost cell: the
// number 5 lights cells 0 and 2, each 64 pixels wide at 1280. Bits beyond the twentieth are
// dropped, so 1048576 is painted as 0.
void PaintCard(AVFrame& picture, int number) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Place corner = QuarterCorner(quarter);
        Fill(picture, corner, {corner.x + 0.5, corner.y + 0.5}, quarterColours[quarter]);
    }
    for (int bit = 0; bit < cardNumberBits; ++bit) {
        const int grey = (number >> bit & 1) * 255;
        Fill(picture, {1. * bit / cardNumberBits, 0.45}, {(bit + 1.) / cardNumberBits, 0.55},
             {grey, grey, grey});
    }
}

// H.264 unit types, as held in the low five bits of the byte after the start code: a slice of an
// ordinary picture and one of an IDR picture.
constexpr int sliceUnit = 1;
constexpr int keySliceUnit = 5;

// Start codes are 00 00 01 or 00 00 00 01, so a third byte of zero means the long form. The unit
// must begin with its start code, as SplitUnits cuts it.
std::size_t StartCodeLength(std::span<const std::uint8_t> unit) {
    return unit.size() > 3 && unit[2] == 0 ? 4 : 3;
}

// The units of an H.264 picture in the byte stream format, each with its start code.
std::vector<std::span<const std::uint8_t>> SplitUnits(std::span<const std::uint8_t> bytes) {
    std::vector<std::size_t> starts;
    // For 00 00 00 01 65 the pattern matches at 1, the zero before it moves the start back to 0,
    // and the scan goes on at 4. Adding 3 to `at`, not taking it from the size, keeps inputs under
    // three bytes from wrapping round.
    for (std::size_t at = 0; at + 3 <= bytes.size(); ++at) {
        if (bytes[at] == 0 && bytes[at + 1] == 0 && bytes[at + 2] == 1) {
            starts.push_back(at > 0 && bytes[at - 1] == 0 ? at - 1 : at);
            at += 2;
        }
    }
    std::vector<std::span<const std::uint8_t>> units;
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : bytes.size();
        // Views into `bytes`, not copies, so the packet has to outlive them.
        units.push_back(bytes.subspan(starts[index], end - starts[index]));
    }
    return units;
}

Owned<AVCodecContext> OpenEncoder(const CardFormat& format) {
    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264) Check(AVERROR_ENCODER_NOT_FOUND);
    auto encoder = Own(avcodec_alloc_context3(h264));
    encoder->width = format.width;
    encoder->height = format.height;
    encoder->time_base = {1, format.framesPerSecond};
    encoder->framerate = {format.framesPerSecond, 1};
    // A key picture comes at least this often: 15 pictures are half a second at 30 a second.
    encoder->gop_size = format.keyFrameInterval;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->colorspace = AVCOL_SPC_BT709;
    encoder->thread_count = 1;
    encoder->slices = format.slices;
    Check(av_opt_set(encoder->priv_data, "preset", "ultrafast", 0));
    // zerolatency turns off lookahead and B-frames, so each picture sent gives its packet at once.
    // Write relies on that when it receives exactly one packet per picture.
    Check(av_opt_set(encoder->priv_data, "tune", "zerolatency", 0));
    Check(avcodec_open2(encoder.get(), h264, nullptr));
    return encoder;
}

}  // namespace

Rgb QuarterColour(const std::uint8_t* frame, int quarter) {
    const Place corner = QuarterCorner(quarter);
    // The middle of a quarter is clear of the band and of the colour borders. Encoding loses some
    // precision, so compare the result with quarterColours within a tolerance.
    const std::uint8_t* pixel = PixelAt(frame, {corner.x + 0.25, corner.y + 0.25});
    return {pixel[0], pixel[1], pixel[2]};
}

int PictureNumber(const std::uint8_t* frame) {
    return PictureNumber(frame, nvvideo::frameWidth, nvvideo::frameHeight);
}

int PictureNumber(const std::uint8_t* pixels, int width, int height) {
    // Each bit is read in six places, above and below the middle, and wins by a majority: so thin lines
    // drawn over the band, as a HUD's are, do not change it.
    constexpr double rows[] = {0.46, 0.54};
    // Samples keep off the cell borders, where compression blurs neighbouring bits. The two rows
    // lie equally far from the middle, which is why a flipped picture reads the same.
    constexpr double columns[] = {0.25, 0.5, 0.75};
    int number = 0;
    for (int bit = 0; bit < cardNumberBits; ++bit) {
        int bright = 0;
        for (const double row : rows) {
            for (const double column : columns) {
                // The band is grey, so the red byte alone tells light from dark.
                bright += *PixelAt(pixels, width, height, {(bit + column) / cardNumberBits, row}) > 127;
            }
        }
        // At least four of the six samples must be bright; three against three reads as 0.
        if (2 * bright > std::ssize(rows) * std::ssize(columns)) number |= 1 << bit;
    }
    return number;
}

// Holds the FFmpeg state of one encoder. `output` is a plain pointer that the destructor frees,
// while the other FFmpeg objects free themselves. OpenSink gives FFmpeg the address of this
// object, so it must not move.
struct CardEncoder::Codec {
    Owned<AVCodecContext> encoder;
    Owned<AVFrame> picture = Own(av_frame_alloc());
    Owned<AVPacket> packet = Own(av_packet_alloc());
    AVFormatContext* output = nullptr;
    PacketSink sink;  // when the output is not a URL's
    bool hasBegun = false;

    Codec(const CardFormat& format, const std::string& container, const std::string& url) {
        av_log_set_level(AV_LOG_QUIET);
        encoder = OpenEncoder(format);
        picture->width = format.width;
        picture->height = format.height;
        picture->format = encoder->pix_fmt;
        // The buffer is sized from width, height and format, which therefore have to be set first.
        Check(av_frame_get_buffer(picture.get(), 0));
        Check(avformat_alloc_output_context2(&output, nullptr, container.c_str(), url.c_str()));
        AVStream* stream = avformat_new_stream(output, nullptr);
        Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
        // Hands each packet on at once, where a picture would otherwise wait for the buffer to
        // fill.
        output->flush_packets = 1;
    }

    // Each flush of the container is one packet, which goes whole to the sink.
    void OpenSink(int packetBytes) {
        // FFmpeg requires a buffer from av_malloc, as it may free or replace it.
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(static_cast<std::size_t>(packetBytes)));
        output->pb = avio_alloc_context(
            buffer, packetBytes, 1, this, nullptr,
            [](void* opaque, std::uint8_t* bytes, int size) {
                static_cast<Codec*>(opaque)->sink({bytes, static_cast<std::size_t>(size)});
                return size;
            },
            nullptr);
        output->pb->max_packet_size = packetBytes;
    }

    void Begin() {
        Check(avformat_write_header(output, nullptr));
        hasBegun = true;
    }

    ~Codec() {
        // The trailer still goes through `pb`, so it comes before the closing, and only after a
        // header. It can call the sink once more: what the sink refers to must outlive the
        // encoder.
        if (hasBegun) av_write_trailer(output);
        if (output->pb && sink) {
            // avio_context_free leaves the buffer alone, so that is freed first.
            av_freep(&output->pb->buffer);
            avio_context_free(&output->pb);
        } else {
            avio_closep(&output->pb);
        }
        avformat_free_context(output);
    }
};

CardEncoder::CardEncoder(const CardFormat& format, const std::string& container, const std::string& url)
    : codec(std::make_unique<Codec>(format, container, url)) {
    Check(avio_open(&codec->output->pb, url.c_str(), AVIO_FLAG_WRITE));
    codec->Begin();
}

CardEncoder::CardEncoder(const CardFormat& format, const std::string& container, PacketSink sink,
                         int packetBytes)
    : codec(std::make_unique<Codec>(format, container, "")) {
    // The sink is set before Begin, because the header may already be passed to it.
    codec->sink = std::move(sink);
    codec->OpenSink(packetBytes);
    codec->Begin();
}

// Defined here, where Codec is complete, as unique_ptr needs for deleting it.
CardEncoder::~CardEncoder() = default;

void CardEncoder::Write(int number) {
    const auto& [encoder, picture, packet, output] =
        std::tie(codec->encoder, codec->picture, codec->packet, codec->output);
    // The encoder may still hold a reference to the last picture; in that case this gives the
    // frame a buffer of its own before it is painted over.
    Check(av_frame_make_writable(picture.get()));
    PaintCard(*picture, number);
    // The number is also the time, in units of one picture, so numbers must rise from call to
    // call. At 30 a second, 45 stands at 1.5 seconds.
    picture->pts = number;
    Check(avcodec_send_frame(encoder.get(), picture.get()));
    Check(avcodec_receive_packet(encoder.get(), packet.get()));
    packet->duration = 1;
    // Writing the header may have changed the stream's time base, so it is read from the stream.
    av_packet_rescale_ts(packet.get(), encoder->time_base, output->streams[0]->time_base);
    const std::chrono::milliseconds apart = slicesApart;
    if (apart == std::chrono::milliseconds{}) {
        av_write_frame(output,
                       packet.get());  // fails when nobody is watching, which is no concern of a camera
        return;
    }
    // Each unit of the picture on its own, a pause before each slice but the first.
    const std::vector<std::span<const std::uint8_t>> units =
        SplitUnits({packet->data, static_cast<std::size_t>(packet->size)});
    bool isFirstSlice = true;
    for (const auto unit : units) {
        const int type = unit[StartCodeLength(unit)] & 0x1f;
        if (type == sliceUnit || type == keySliceUnit) {
            // Parameter sets go out without a wait. Four slices 20 ms apart hold up the caller for
            // 60 ms.
            if (!isFirstSlice) std::this_thread::sleep_for(apart);
            isFirstSlice = false;
        }
        const auto piece = Own(av_packet_alloc());
        Check(av_new_packet(piece.get(), static_cast<int>(unit.size())));
        std::ranges::copy(unit, piece->data);
        // Every piece carries the timestamps of the whole picture, so a receiver can put them
        // together again.
        av_packet_copy_props(piece.get(), packet.get());
        av_write_frame(output, piece.get());
    }
}

}  // namespace peers
