#pragma once
// File-choice filters. The program's texts give them as pairs "description|patterns|..." with
// patterns separated by ';' (for example string 819); the editor's file dialogs take
// "description (pattern pattern);;..." instead.

#include <string>
#include <string_view>

namespace kadrex {

// Converts a '|'-separated filter into the ";;"-separated form. Each description keeps its
// text without a trailing parenthesised pattern list, and the real patterns follow it in
// parentheses, separated by blanks; "*.*" (every file) becomes "*". A description without
// patterns is dropped; an empty filter gives an empty result.
std::string DialogFileFilter(std::string_view pairs);

}  // namespace kadrex
