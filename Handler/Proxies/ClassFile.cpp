// The ConstantValue attributes of a class file's fields: what javac found
// to be a compile-time constant, and its value, read without loading (or
// initialising) the class. A field whose value is computed when its class
// is initialised has no such attribute and stays a field.

#include "Model.h"

#include <cstring>
#include <stdexcept>

namespace proxies {

namespace {

// A big-endian cursor over a byte vector it holds by reference, so the vector must outlive the
// Reader; every read checks the bounds first and throws "truncated class file" rather than running
// past the end.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    // Puts the first byte read in the highest position, so bytes 01 02 with count 2 give 0x0102 =
    // 258; a count above 8 would shift earlier bytes out of the 64-bit result.
    std::uint64_t read(int count) {
        if (at_ + static_cast<std::size_t>(count) > bytes_.size())
            throw std::runtime_error("truncated class file");
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | bytes_[at_++];
        return value;
    }
    unsigned u1() { return static_cast<unsigned>(read(1)); }
    unsigned u2() { return static_cast<unsigned>(read(2)); }
    std::uint32_t u4() { return static_cast<std::uint32_t>(read(4)); }
    // Copies the raw bytes unchanged and moves the cursor on; skip() goes through here, so
    // skipping is bounds-checked too.
    std::string bytes(std::size_t count) {
        if (at_ + count > bytes_.size())
            throw std::runtime_error("truncated class file");
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), count);
        at_ += count;
        return text;
    }
    void skip(std::size_t count) { bytes(count); }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// Standard UTF-8 for one code point, one to four bytes chosen by its range; for example, U+00E9
// gives 0xC0|3 = C3, then 0x80|0x29 = A9.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The class file's modified UTF-8 as the typed layer gives a String back:
// standard UTF-8, a surrogate pair joined, U+0000 kept as C0 80, a lone
// surrogate as its three bytes.
std::string standardUtf8(const std::string& modified) {
    // First pass: modified UTF-8 to UTF-16 units. A lead byte of the form 110xxxxx takes one
    // continuation byte, and any other byte of 0x80 or above takes two; too few bytes left throws.
    std::u16string units;
    for (std::size_t i = 0; i < modified.size();) {
        const auto b = static_cast<unsigned char>(modified[i]);
        if (b < 0x80) {
            units += static_cast<char16_t>(b);
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < modified.size()) {
            units += static_cast<char16_t>(((b & 0x1F) << 6) | (modified[i + 1] & 0x3F));
            i += 2;
        } else if (i + 2 < modified.size()) {
            units += static_cast<char16_t>(((b & 0x0F) << 12) | ((modified[i + 1] & 0x3F) << 6) |
                                           (modified[i + 2] & 0x3F));
            i += 3;
        } else {
            throw std::runtime_error("ill-formed modified UTF-8 in a class file");
        }
    }
    std::string out;
    // Second pass: NUL is written as C0 80 rather than a zero byte. A high surrogate followed by a
    // low one becomes one code point, e.g. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600.
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit == 0) {
            out += "\xC0\x80";
        } else if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                   units[i + 1] < 0xE000) {
            appendUtf8(out, 0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

// One constant-pool slot; tag 0 marks a slot never filled (index 0 and the second slot of a Long
// or Double).
struct PoolEntry {
    unsigned tag = 0;
    std::uint64_t value = 0;  // Integer, Float, Long, Double bits; String: its Utf8 index
    std::string utf8;
};

}  // namespace

// Returns an empty map when the magic number differs; throws on truncation, an unknown pool tag or
// a name index that is not a Utf8 entry.
std::map<std::string, ConstantValue> constantsOf(const std::vector<std::uint8_t>& classFile) {
    std::map<std::string, ConstantValue> constants;
    Reader in(classFile);
    if (in.u4() != 0xCAFEBABE)
        return constants;
    in.u2();  // minor version
    in.u2();  // major version
    const unsigned poolCount = in.u2();
    // Indexed as the class file indexes the pool, from 1 up to poolCount - 1.
    std::vector<PoolEntry> pool(poolCount);
    for (unsigned i = 1; i < poolCount; ++i) {
        PoolEntry& entry = pool[i];
        entry.tag = in.u1();
        switch (entry.tag) {
        case 1: entry.utf8 = in.bytes(in.u2()); break;                        // Utf8
        case 3: case 4: entry.value = in.u4(); break;                           // Integer, Float
        // A Long or Double occupies two indices, so ++i leaves the next slot at tag 0.
        case 5: case 6: entry.value = in.read(8); ++i; break;                   // Long, Double: two slots
        // For a String (tag 8), value holds the index of its Utf8 entry, resolved only when a
        // field uses it.
        case 7: case 8: case 16: case 19: case 20: entry.value = in.u2(); break;  // Class, String, MethodType, Module, Package
        case 15: in.skip(3); break;                                             // MethodHandle
        case 9: case 10: case 11: case 12: case 17: case 18: in.skip(4); break;  // refs, NameAndType, (Invoke)Dynamic
        default: throw std::runtime_error("unknown constant pool tag " + std::to_string(entry.tag));
        }
    }
    // Used for field names, descriptors, attribute names and String contents; rejects index 0, an
    // out-of-range index or any non-Utf8 slot.
    auto utf8At = [&](unsigned index) -> const std::string& {
        if (index == 0 || index >= poolCount || pool[index].tag != 1)
            throw std::runtime_error("constant pool index is no Utf8 entry");
        return pool[index].utf8;
    };
    in.u2();  // access flags
    in.u2();  // this class
    in.u2();  // super class
    // An interface count followed by that many 2-byte pool indices.
    in.skip(2u * in.u2());  // interfaces
    const unsigned fieldCount = in.u2();
    for (unsigned f = 0; f < fieldCount; ++f) {
        in.u2();  // access flags
        const std::string name = utf8At(in.u2());
        const std::string descriptor = utf8At(in.u2());
        const unsigned attributeCount = in.u2();
        for (unsigned a = 0; a < attributeCount; ++a) {
            const std::string attribute = utf8At(in.u2());
            const std::uint32_t length = in.u4();
            // Any other attribute, or a ConstantValue whose length is not 2, is skipped by its
            // declared length, keeping the cursor aligned for the next attribute.
            if (attribute != "ConstantValue" || length != 2) {
                in.skip(length);
                continue;
            }
            const unsigned index = in.u2();
            // An out-of-range index drops just this attribute rather than failing.
            if (index == 0 || index >= poolCount)
                continue;
            const PoolEntry& entry = pool[index];
            ConstantValue value;
            switch (entry.tag) {
            case 3:
                value.kind = ConstantValue::Kind::Int;
                // The 32 stored bits are read as signed, e.g. 0xFFFFFFFF gives -1.
                value.integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.value));
                break;
            case 5:
                value.kind = ConstantValue::Kind::Long;
                value.integer = static_cast<std::int64_t>(entry.value);
                break;
            // Float and Double keep their raw bit patterns; nothing is converted here.
            case 4: value.kind = ConstantValue::Kind::Float; value.bits = entry.value; break;
            case 6: value.kind = ConstantValue::Kind::Double; value.bits = entry.value; break;
            case 8:
                value.kind = ConstantValue::Kind::String;
                value.text = standardUtf8(utf8At(static_cast<unsigned>(entry.value)));
                break;
            // A pool entry of any other tag leaves the field out of the map.
            default: continue;
            }
            (void)descriptor;
            // A second ConstantValue for the same field name replaces the first.
            constants[name] = value;
        }
    }
    return constants;
}

}  // namespace proxies
