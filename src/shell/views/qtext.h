#pragma once
// Where text meets Qt: the user-interface strings are UTF-8, record text is Windows-1252.

#include <QString>
#include <string>
#include <string_view>

#include "base/cp1252.h"

namespace kadrex {

inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Record text (Windows-1252 bytes) for a widget.
inline QString FromRecord(std::string_view text) {
    return Utf8(Cp1252ToUtf8(text));
}

// A widget's text as record bytes; characters the records cannot hold become '?'.
inline std::string ToRecord(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace kadrex
