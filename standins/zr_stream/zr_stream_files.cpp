/*
 * Reads media files with FFmpeg, apart from the GStreamer playback, to find a duration or save one
 * picture as JPEG. Both entry points go through Open; ExtractPicture then decodes the video stream
 * and passes a single frame to WriteJpeg. FFmpeg objects are held in unique_ptr aliases, so each
 * early return releases what was made so far.
 */
#include "zr_stream_files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <memory>

namespace zr {
namespace {

// FFmpeg's closing functions take the address of a pointer and clear it. The deleters pass the
// address of their own parameter, which is enough because the unique_ptr is letting go anyway.
struct InputCloser {
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// Returns an empty pointer when the file cannot be opened or its streams cannot be read. The log
// level set here applies to FFmpeg in the whole process.
Input Open(const std::string &path)
{
    // Files that are not media are an answer here, not a fault to report.
    av_log_set_level(AV_LOG_FATAL);
    AVFormatContext *context = nullptr;
    // On failure FFmpeg frees the context itself, so there is nothing to close.
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) < 0)
        return Input();
    // Ownership is taken before the streams are probed, so a failed probe still closes the file.
    Input input(context);
    if (avformat_find_stream_info(context, nullptr) < 0)
        return Input();
    return input;
}

bool WriteJpeg(const AVFrame *frame, const std::string &path)
{
    const AVCodec *encoder = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!encoder || frame->width <= 0 || frame->height <= 0)
        return false;
    Codec context(avcodec_alloc_context3(encoder));
    context->width = frame->width;
    context->height = frame->height;
    context->pix_fmt = AV_PIX_FMT_YUVJ420P;
    // The encoder will not open without a time base, though a single picture has no use for the
    // rate.
    context->time_base = AVRational{1, 25};
    context->color_range = AVCOL_RANGE_JPEG;
    if (avcodec_open2(context.get(), encoder, nullptr) < 0)
        return false;

    Frame converted(av_frame_alloc());
    converted->format = AV_PIX_FMT_YUVJ420P;
    converted->width = frame->width;
    converted->height = frame->height;
    if (av_frame_get_buffer(converted.get(), 0) < 0)
        return false;
    // The size stays the same; only the pixel format changes to the full-range one the encoder was
    // opened with.
    SwsContext *scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                        frame->height, AV_PIX_FMT_YUVJ420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler)
        return false;
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, converted->data, converted->linesize);
    sws_freeContext(scaler);
    converted->pts = 0;

    Packet packet(av_packet_alloc());
    // The null frame marks the end of input, so the encoder gives out its packet at once instead
    // of waiting for more pictures.
    if (avcodec_send_frame(context.get(), converted.get()) < 0 || avcodec_send_frame(context.get(), nullptr) < 0 ||
        avcodec_receive_packet(context.get(), packet.get()) < 0)
        return false;
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(packet->data, 1, packet->size, file) == size_t(packet->size);
    // Buffered data may reach the disk only at the close, so a full disk can show up here; the
    // file is closed even after a short write.
    return std::fclose(file) == 0 && ok;
}

} // namespace

int FileDurationSeconds(const std::string &path)
{
    Input input = Open(path);
    // An unknown duration is a negative number in FFmpeg and is caught here as well.
    if (!input || input->duration <= 0 || input->nb_streams == 0)
        return 0;
    // The duration is in microseconds and is cut, not rounded: 2900000 gives 2, and 500000 gives
    // 0.
    return static_cast<int>(input->duration / AV_TIME_BASE);
}

bool ExtractPicture(const std::string &video, const std::string &picture, bool last)
{
    Input input = Open(video);
    if (!input)
        return false;
    const AVCodec *decoder = nullptr;
    const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder)
        return false;
    Codec context(avcodec_alloc_context3(decoder));
    if (avcodec_parameters_to_context(context.get(), input->streams[stream]->codecpar) < 0 ||
        avcodec_open2(context.get(), decoder, nullptr) < 0)
        return false;
    // A 10 second file is entered at a key frame at or before 8 seconds. Files of 2 seconds or
    // less are decoded from the start.
    if (last && input->duration > 2 * AV_TIME_BASE) {
        // From a key frame shortly before the end, decode on to the last picture.
        av_seek_frame(input.get(), -1, input->duration - 2 * AV_TIME_BASE, AVSEEK_FLAG_BACKWARD);
    }

    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    Frame kept(av_frame_alloc());
    bool have = false;
    bool draining = false;
    // For the first picture this ends as soon as one is decoded; for the last it runs until the
    // decoder is empty.
    while (!(have && !last)) {
        if (!draining) {
            const int read = av_read_frame(input.get(), packet.get());
            if (read < 0) {
                draining = true;
                // A null packet makes the decoder release the pictures it still holds back for
                // reordering; without it the true last picture could be missed.
                avcodec_send_packet(context.get(), nullptr);
            } else {
                if (packet->stream_index == stream)
                    avcodec_send_packet(context.get(), packet.get());
                av_packet_unref(packet.get());
            }
        }
        int received = 0;
        while ((received = avcodec_receive_frame(context.get(), frame.get())) == 0) {
            // Moving into a frame requires an empty target, so the earlier picture is dropped
            // first.
            av_frame_unref(kept.get());
            av_frame_move_ref(kept.get(), frame.get());
            have = true;
            if (!last)
                break;
        }
        // While packets are still coming, a non-zero result may just mean that more input is
        // needed; once draining, it means no picture is left.
        if (draining && received != 0)
            break;
    }
    return have && WriteJpeg(kept.get(), picture);
}

} // namespace zr
