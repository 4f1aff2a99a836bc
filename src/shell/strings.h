#pragma once
// The numbered user-interface strings (a first few; the full table follows).
#include <cstdio>
#include <string>
#include <string_view>
namespace kadrex {
std::string_view Str(int number);
template <class... A>
std::string FormatStr(int number, const A&... a) {
    std::string f(Str(number));
    char buf[4096];
    std::snprintf(buf, sizeof buf, f.c_str(), std::string(a).c_str()...);
    return buf;
}
}  // namespace kadrex
