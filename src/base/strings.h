#pragma once
// The numbered string table: every message, question, progress text and fixed name the
// program loads by number, kept as UTF-8. Views take the UTF-8 text; the core asks for the
// Windows-1252 form where a text goes into a record. The fixed texts of the views that are
// not loaded by number live in shell/uitexts.h.
//
// Formatting fills a text's printf conversions from typed arguments. The format is checked
// against the arguments before anything is formatted, so a wrong argument list can never
// read a missing argument or the wrong type: on any mismatch the format comes back as it is.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace kadrex {

// One entry of the table.
struct SNumberedString {
    int number;
    std::string_view text;  // UTF-8
};

// The whole table, sorted by number, each number once.
std::span<const SNumberedString> StringTable();

// The UTF-8 text of string `number`; an empty view for a number the table does not hold.
std::string_view Str(int number);

// Whether the table holds string `number`.
bool HasStr(int number);

// The text of string `number` as Windows-1252 bytes, for texts that go into records; empty
// for an unknown number.
std::string StrCp1252(int number);

// One argument of a formatted text, captured by kind. Text arguments refer to the caller's
// characters and must outlive the formatting call (they do for the calls below).
class CFormatArg {
public:
    enum class Kind { kSigned, kUnsigned, kFloating, kText };

    template <class T>
    static CFormatArg From(const T& value) {
        CFormatArg arg;
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            arg.kind_ = Kind::kText;
            if constexpr (std::is_pointer_v<T>) {
                // A null character pointer formats as empty text rather than crashing.
                arg.text_ = value != nullptr ? std::string_view(value) : std::string_view();
            } else {
                arg.text_ = std::string_view(value);
            }
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            arg.kind_ = Kind::kSigned;
            arg.signed_ = static_cast<long long>(value);
            arg.size_ = sizeof(T);
        } else if constexpr (std::is_integral_v<T>) {
            arg.kind_ = Kind::kUnsigned;
            arg.unsigned_ = static_cast<unsigned long long>(value);
            arg.size_ = sizeof(T);
        } else if constexpr (std::is_floating_point_v<T>) {
            arg.kind_ = Kind::kFloating;
            arg.floating_ = static_cast<double>(value);
        } else {
            static_assert(sizeof(T) == 0, "format arguments are text, integers or floating point");
        }
        return arg;
    }

    Kind kind() const { return kind_; }
    // The value as a signed integer: unsigned values converted, floating point truncated (0
    // when out of range). Text gives 0.
    long long AsSigned() const;
    // The value as an unsigned integer; a negative signed value is taken modulo 2^(8 * size
    // of its own type), as printf's unsigned conversions show it ("%x" of int -1 is ffffffff);
    // floating point truncated (0 when out of range). Text gives 0.
    unsigned long long AsUnsigned() const;
    // The value as floating point (integers converted to the nearest double). Text gives 0.
    double AsFloating() const;
    std::string_view text() const { return text_; }

private:
    Kind kind_ = Kind::kSigned;
    long long signed_ = 0;
    unsigned long long unsigned_ = 0;
    double floating_ = 0;
    std::string_view text_;
    std::size_t size_ = sizeof(long long);
};

// Fills the conversions of `format` from `args`, in order, as snprintf would.
// Accepted conversions: %d %i (integers), %u %o %x %X (integers), %c (an integer),
// %f %F %e %E %g %G %a %A (floating point or integers), %s (text), and %% for a percent
// sign; with the flags "-+ #0", a decimal width and a decimal precision (each at most 4096),
// and the length modifiers "l" and "ll" on integer conversions and "l" on floating point (they
// change nothing: integers are always formatted at their full value).
// Refused, and the format returned unchanged: a conversion whose argument is of the wrong
// kind, more or fewer arguments than conversions, "*" widths, positional arguments, %n, %p,
// other length modifiers, a lone "%" at the end, a NUL inside the format, and output the C
// library cannot produce (wider than it can count).
std::string FormatTextArgs(std::string_view format, std::span<const CFormatArg> args);

// FormatTextArgs with typed arguments: text (std::string, std::string_view, const char*),
// integers and floating point.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatTextArgs(format, {});
    } else {
        const CFormatArg captured[] = {CFormatArg::From(args)...};
        return FormatTextArgs(format, captured);
    }
}

// The UTF-8 text of string `number` with its conversions filled as FormatText does; empty
// for an unknown number.
template <class... Args>
std::string FormatStr(int number, const Args&... args) {
    return FormatText(Str(number), args...);
}

}  // namespace kadrex
