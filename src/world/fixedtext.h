#pragma once
// Fixed-width text fields. The records keep names and texts in fields of a given width in
// bytes, the terminator included, so a field of width n holds at most n - 1 characters. The
// stored forms rely on that: text files are read into fields of that width, and the game's
// binary records are laid out for it. Every record cuts its texts with CutToWidth; CFixedText
// does it on every assignment, so a field can never hold more in memory.
//
// A NUL byte ends a text, as it ends the field in the stored forms.

#include <cstddef>
#include <string>
#include <string_view>

namespace kadrex {

// The part of `text` that fits a field of `width` bytes: the bytes before the first NUL, at
// most width - 1 of them (nothing for a width of 0).
constexpr std::string_view CutToWidth(std::string_view text, size_t width) {
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }
    const size_t room = width == 0 ? 0 : width - 1;
    return text.size() > room ? text.substr(0, room) : text;
}

// Default names that count what the world made before (new persons, new clubs) cannot be
// given to a record made away from the world (a country file read beside others): such a
// record holds this mark in their place until it is entered. No text read from a file can
// hold it, as texts are read a line at a time.
inline constexpr std::string_view kNameToCome = "\n";

// A text field of `Width` bytes (terminator included) holding Windows-1252 bytes. Assigning
// any text keeps what CutToWidth lets through.
template <size_t Width>
class CFixedText {
    static_assert(Width >= 1, "a field holds at least its terminator");

public:
    static constexpr size_t kWidth = Width;
    static constexpr size_t kMaxLength = Width - 1;

    CFixedText() = default;
    CFixedText(std::string_view text) : text_(CutToWidth(text, Width)) {}
    CFixedText(const std::string& text) : CFixedText(std::string_view(text)) {}
    CFixedText(const char* text) : CFixedText(std::string_view(text)) {}

    CFixedText& operator=(std::string_view text) {
        text_.assign(CutToWidth(text, Width));
        return *this;
    }
    CFixedText& operator=(const std::string& text) { return *this = std::string_view(text); }
    CFixedText& operator=(const char* text) { return *this = std::string_view(text); }

    const std::string& str() const { return text_; }
    std::string_view view() const { return text_; }
    operator std::string_view() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    bool empty() const { return text_.empty(); }
    size_t size() const { return text_.size(); }
    void clear() { text_.clear(); }

    friend bool operator==(const CFixedText& a, const CFixedText& b) = default;
    friend bool operator==(const CFixedText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CFixedText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const CFixedText& a, const char* b) {
        return a.view() == std::string_view(b);
    }

private:
    std::string text_;
};

}  // namespace kadrex
