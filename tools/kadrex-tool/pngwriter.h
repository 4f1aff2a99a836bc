#pragma once
// Writing a rendered frame as a PNG file, through libpng.

#include <filesystem>
#include <string>

namespace kadrex {
class CFramebuffer;
}

namespace kadrex::tool {

// Writes `frame` as an 8-bit RGB PNG (the pixels' alpha is not kept), replacing `file` only
// when the whole image was written. False, with `error` telling why, otherwise.
bool WritePng(const std::filesystem::path& file, const CFramebuffer& frame, std::string& error);

}  // namespace kadrex::tool
