// Minimal JSON text output for the tool's reports.
#pragma once

#include <cstdio>
#include <string>

namespace parchis::util {

// A JSON string literal of UTF-8 text, quotes included.
inline std::string JsonTexto(const std::string& s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            case '\t': r += "\\t"; break;
            default:
                if (c < 0x20) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\u%04x", c);
                    r += b;
                } else {
                    r += static_cast<char>(c);
                }
        }
    }
    return r + "\"";
}

inline const char* JsonBool(bool b) { return b ? "true" : "false"; }

}  // namespace parchis::util
