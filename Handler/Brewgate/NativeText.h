#ifndef BREWGATE_NATIVE_TEXT_H
#define BREWGATE_NATIVE_TEXT_H

// Native text and Java text. Hosts hold text as standard UTF-8; JNI speaks
// UTF-16 (GetStringChars, NewString) and modified UTF-8 (GetStringUTFChars,
// NewStringUTF), which writes U+0000 as C0 80 and a character beyond the
// Basic Multilingual Plane as its two surrogates, three bytes each.
//
// Native to Java (toUtf16): well-formed UTF-8 of any length is read in full,
// a four-byte sequence becoming a surrogate pair; modified UTF-8's C0 80 and
// three-byte surrogates keep their meaning; every byte of an ill-formed
// sequence is read as Latin-1 (U+0080 to U+00FF), as the character
// conversions read a lone byte above 0x7F. No text is cut short.
//
// Java to native (joinSurrogatePairs over GetStringUTFChars): standard UTF-8,
// a surrogate pair becoming one four-byte sequence; U+0000 stays C0 80 so
// that a C string is not cut, and an unpaired surrogate keeps its three
// bytes.

#include <cstddef>
#include <cstring>
#include <string>

namespace brewgate {

namespace text_detail {

inline bool isContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the well-formed sequence at bytes (0 when ill-formed), and
// its code point. Surrogates written as three bytes are accepted: modified
// UTF-8 writes them so.
inline std::size_t readSequence(const unsigned char* bytes, std::size_t left, unsigned& codePoint) {
    const unsigned char lead = bytes[0];
    if (lead < 0x80u) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    unsigned low = 0x80u, high = 0xBFu;  // the allowed range of the second byte
    if (lead == 0xC0u) {
        // C0 80 is modified UTF-8's U+0000; every other C0 or C1 lead is overlong.
        if (left >= 2 && bytes[1] == 0x80u) {
            codePoint = 0;
            return 2;
        }
        return 0;
    } else if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        codePoint = lead & 0x0Fu;
        if (lead == 0xE0u)
            low = 0xA0u;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        codePoint = lead & 0x07u;
        if (lead == 0xF0u)
            low = 0x90u;
        if (lead == 0xF4u)
            high = 0x8Fu;
    } else {
        return 0;
    }
    if (left < length || bytes[1] < low || bytes[1] > high)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if (!isContinuation(bytes[k]))
            return 0;
        codePoint = (codePoint << 6) | (bytes[k] & 0x3Fu);
    }
    return length;
}

inline bool isHighSurrogate(unsigned unit) { return unit >= 0xD800u && unit <= 0xDBFFu; }
inline bool isLowSurrogate(unsigned unit) { return unit >= 0xDC00u && unit <= 0xDFFFu; }

}  // namespace text_detail

// The UTF-16 units of a native text of length bytes.
inline std::u16string toUtf16(const char* text, std::size_t length) {
    using namespace text_detail;
    std::u16string units;
    units.reserve(length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t at = 0;
    while (at < length) {
        unsigned codePoint = 0;
        const std::size_t taken = readSequence(bytes + at, length - at, codePoint);
        if (taken == 0) {
            units += static_cast<char16_t>(bytes[at]);  // Latin-1
            ++at;
            continue;
        }
        if (codePoint >= 0x10000u) {
            codePoint -= 0x10000u;
            units += static_cast<char16_t>(0xD800u + (codePoint >> 10));
            units += static_cast<char16_t>(0xDC00u + (codePoint & 0x3FFu));
        } else {
            units += static_cast<char16_t>(codePoint);
        }
        at += taken;
    }
    return units;
}

// Modified UTF-8 (NUL-terminated) with every surrogate pair written as one
// four-byte sequence; everything else, unpaired halves included, unchanged.
inline std::string joinSurrogatePairs(const char* modifiedUtf8) {
    using namespace text_detail;
    std::string text;
    const auto* at = reinterpret_cast<const unsigned char*>(modifiedUtf8);
    // Reads stop at the first zero byte: each test needs the bytes before it
    // to be non-zero.
    auto surrogateAt = [](const unsigned char* bytes, unsigned& unit) {
        if (bytes[0] != 0xEDu || bytes[1] < 0xA0u || bytes[1] > 0xBFu || !isContinuation(bytes[2]))
            return false;
        unit = 0xD000u | ((bytes[1] & 0x3Fu) << 6) | (bytes[2] & 0x3Fu);
        return true;
    };
    while (*at != 0) {
        unsigned high = 0, low = 0;
        if (surrogateAt(at, high) && isHighSurrogate(high) && surrogateAt(at + 3, low) && isLowSurrogate(low)) {
            const unsigned codePoint = 0x10000u + ((high - 0xD800u) << 10) + (low - 0xDC00u);
            text += static_cast<char>(0xF0u | (codePoint >> 18));
            text += static_cast<char>(0x80u | ((codePoint >> 12) & 0x3Fu));
            text += static_cast<char>(0x80u | ((codePoint >> 6) & 0x3Fu));
            text += static_cast<char>(0x80u | (codePoint & 0x3Fu));
            at += 6;
        } else {
            text += static_cast<char>(*at++);
        }
    }
    return text;
}

// Modified UTF-8, as the VM reads class, method and field names and
// descriptors: each UTF-16 unit in one to three bytes, U+0000 as C0 80 and
// each surrogate on its own.
inline std::string toModifiedUtf8(const std::u16string& units) {
    std::string text;
    text.reserve(units.size());
    for (const char16_t unit : units) {
        const unsigned c = unit;
        if (c >= 0x01u && c <= 0x7Fu) {
            text += static_cast<char>(c);
        } else if (c < 0x800u) {
            text += static_cast<char>(0xC0u | (c >> 6));
            text += static_cast<char>(0x80u | (c & 0x3Fu));
        } else {
            text += static_cast<char>(0xE0u | (c >> 12));
            text += static_cast<char>(0x80u | ((c >> 6) & 0x3Fu));
            text += static_cast<char>(0x80u | (c & 0x3Fu));
        }
    }
    return text;
}

inline bool isAscii(const char* text) {
    for (; *text != 0; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80u)
            return false;
    return true;
}

// The first byte of a Java character's modified UTF-8 form: the character
// itself up to U+007F, else the lead byte of its two- or three-byte form.
inline char firstModifiedUtf8Byte(unsigned short c) {
    if (c >= 0x01u && c <= 0x7Fu)
        return static_cast<char>(c);
    if (c < 0x800u)
        return static_cast<char>(0xC0u | (c >> 6));
    return static_cast<char>(0xE0u | (c >> 12));
}

}  // namespace brewgate

#endif
