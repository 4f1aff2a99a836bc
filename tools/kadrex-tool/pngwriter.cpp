/*
 * Encodes a framebuffer into an in-memory PNG through libpng, then writes those bytes to the file
 * in one atomic step. WritePng rejects a zero-width frame, calls Encode, and writes only when
 * encoding succeeded. Encode sends libpng's output through AppendBytes into a byte vector and
 * catches encoder failures with setjmp.
 */
#include "pngwriter.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "assets/framebuffer.h"
#include "platform/atomicfile.h"

namespace kadrex::tool {

namespace {

// libpng calls this with each piece of encoded output; the io pointer is the vector passed to
// png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The output stays in memory, so a flush has nothing to do.
void NoFlush(png_structp) {}

// The encoder reports failures by longjmp; this keeps everything that needs destroying out of
// the function it jumps in.
bool Encode(const CFramebuffer& frame, std::vector<uint8_t>& out, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        error = "cannot start the PNG encoder";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "cannot start the PNG encoder";
        return false;
    }
    // One scanline, three bytes per pixel: a width of 640 gives 1920 bytes.
    std::vector<uint8_t> row(static_cast<size_t>(frame.Width()) * 3);
    // setjmp returns nonzero when libpng jumps back after a failure, and both structs are freed
    // there.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "the PNG encoder failed";
        return false;
    }
    png_set_write_fn(png, &out, &AppendBytes, &NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.Width()),
                 static_cast<png_uint_32>(frame.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            // Bits 16–23 become red, bits 8–15 green and bits 0–7 blue; bits 24–31 are dropped, so
            // 0x00FF8040 gives FF 80 40.
            const uint32_t pixel = frame.At(x, y);
            row[static_cast<size_t>(x) * 3] = static_cast<uint8_t>(pixel >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(pixel >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(pixel);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const CFramebuffer& frame, std::string& error) {
    if (frame.Width() == 0) {
        error = "the picture is empty";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!Encode(frame, bytes, error)) {
        return false;
    }
    // The file is touched only after the whole image has been encoded.
    if (!platform::WriteFileAtomically(file, std::as_bytes(std::span(bytes)))) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace kadrex::tool
