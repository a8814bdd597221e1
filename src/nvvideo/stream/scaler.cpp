/*
 * Scales each picture to the link's fixed size in RGBA, into one frame that is used again and
 * again. The conversion context is rebuilt when the picture's size, pixel format or colours differ
 * from the last.
 */
#include "nvvideo/stream/scaler.h"

#include "nvvideo/nvvideo.h"

namespace nvvideo {

Scaler::Scaler() : frame(ffmpeg::Own(av_frame_alloc())) {
    constexpr int alignment = 16;
    static_assert(frameWidth % alignment == 0, "or the rows would be padded");
    frame->width = frameWidth;
    frame->height = frameHeight;
    frame->format = AV_PIX_FMT_RGBA;
    // Rows without padding let the caller read data[0] as one block of pixels.
    ffmpeg::Check(av_frame_get_buffer(frame.get(), alignment));
}

const std::uint8_t* Scaler::Convert(const AVFrame& picture) {
    const Format wanted{picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
                        picture.colorspace, picture.color_range};
    if (format != wanted) Prepare(wanted);
    ffmpeg::Check(sws_scale(context.get(), picture.data, picture.linesize, 0, picture.height, frame->data,
                            frame->linesize));
    return frame->data[0];
}

void Scaler::Prepare(const Format& wanted) {
    SwsContext* made = sws_getContext(wanted.width, wanted.height, wanted.pixels, frameWidth, frameHeight,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // Thrown before anything is replaced, so the old context and format still belong together.
    if (!made) throw std::runtime_error("its pictures are in an unknown format");
    context.reset(made);
    format = wanted;

    // A camera that does not name its colour space uses the one that is usual for its size.
    constexpr int highDefinitionRows = 720;
    // A picture of 720 rows or more is taken as BT.709, one of 480 as BT.601.
    const int usual = wanted.height >= highDefinitionRows ? SWS_CS_ITU709 : SWS_CS_ITU601;
    const int* matrix = sws_getCoefficients(wanted.colours == AVCOL_SPC_UNSPECIFIED ? usual : wanted.colours);
    constexpr int unchanged = 1 << 16;  // contrast and saturation, in fixed point
    // The source's range is full just when it is marked as JPEG; the 1 asks for full range in the
    // output.
    sws_setColorspaceDetails(made, matrix, wanted.range == AVCOL_RANGE_JPEG, matrix, 1, 0, unchanged,
                             unchanged);
}

}  // namespace nvvideo
