#pragma once
// A picture in memory that the renderer plug-in draws into and the editor shows: 32-bit pixels
// 0xAARRGGBB, rows top-down with no gap between them. The preview widget of a view owns one
// and lends it to the render manager while the view shows the preview; the command-line
// preview owns one for its single frame.

#include <cstdint>
#include <span>
#include <vector>

namespace kadrex {

class CFramebuffer {
public:
    CFramebuffer() = default;
    CFramebuffer(int width, int height) { Resize(width, height); }

    // Makes the picture width x height pixels, all 0 (negative sizes count as 0). Data()
    // moves: whoever was lent the old memory must be told again.
    void Resize(int width, int height) {
        width_ = width > 0 && height > 0 ? width : 0;
        height_ = width > 0 && height > 0 ? height : 0;
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int StrideBytes() const { return width_ * static_cast<int>(sizeof(uint32_t)); }
    // The memory the renderer draws into.
    uint32_t* Data() { return pixels_.data(); }
    std::span<const uint32_t> Pixels() const { return pixels_; }

    // The pixel at column x of row y (from the top); 0 outside the picture.
    uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return 0;
        }
        return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) +
                       static_cast<size_t>(x)];
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace kadrex
