// Brewgate's signature language: parameter letters into a JNI method
// descriptor, return letters into a return descriptor. Pure text work; kept
// apart from the JNI code so that it builds and runs without a VM.

#include "Brewgate.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "TraceLine.h"
#include "TypeLetters.h"

namespace {

using brewgate::LetterRow;
using brewgate::orEmpty;
using brewgate::traceUnknown;
using brewgate::traceWrongSignature;

// Callers may rely on the 255 bytes the buffers always had; longer
// descriptors get a buffer that fits them.
char* newDescriptorBuffer(const std::string& descriptor) {
    // The buffer is at least 255 bytes; a 300-character descriptor gets 301 bytes, so its
    // terminator always fits.
    const std::size_t size = std::max<std::size_t>(255, descriptor.size() + 1);
    char* buffer = new char[size];
    // Copying size()+1 bytes carries the terminating null from c_str() along.
    std::memcpy(buffer, descriptor.c_str(), descriptor.size() + 1);
    return buffer;
}

// Reports a faulty parameter row and returns its status.
int reportParameterError(const LetterRow& row, std::string_view letters, const std::string& builtSoFar,
                         const char* className, const char* methodName) {
    const char* function = "Brewgate::createSignature";
    traceWrongSignature(function, className, methodName);
    // Each row kind has its own status: 7 for an unknown native letter, 9 for a missing semicolon,
    // and 5 for an unknown array element or any other fault.
    switch (row.kind) {
    case LetterRow::UnknownNative:
        // The shown letter gets an N in front because the faulty row was a native one.
        traceUnknown(function, letters, "N" + brewgate::shownLetter(row.letter), row.errorAt);
        return 7;
    case LetterRow::UnknownNativeArray:
        traceUnknown(function, letters, brewgate::shownLetter(row.letter), row.errorAt,
                     " unbekannt als JArray ist: <");
        return 5;
    case LetterRow::MissingSemicolon:
        // builtSoFar already ends in the 'L' that createSignature appended for this row, so the
        // message shows the descriptor up to the unterminated class name.
        TRACE_LINE(function, "In der Signatur: <", builtSoFar, "> fehlt das zeichen <;>");
        return 9;
    default:
        traceUnknown(function, letters, brewgate::shownLetter(row.letter), row.errorAt);
        return 5;
    }
}

}  // namespace

namespace brewgate {

void traceWrongSignature(const char* function, const char* className, const char* methodName) {
    TRACE_LINE(function, "Falsche Signatur f", "\xFC", "r die Methode <", orEmpty(methodName), ">");
    TRACE_LINE(function, "der Klasse <", orEmpty(className), ">");
}

void traceUnknown(const char* function, std::string_view letters, const std::string& shown,
                  std::size_t index, const char* asWhat) {
    // index is zero-based, so the first letter is reported as position 1.
    TRACE_LINE(function, "Signatur: <", letters, ">", asWhat, shown, "> an Stelle <", index + 1, ">");
}

}  // namespace brewgate

char* Brewgate::createSignature(int& status, const char* letters, const char* returnDescriptor,
                                int& arrayForm, int& count, const char* className,
                                const char* methodName) {
    const char* function = "Brewgate::createSignature";
    // count and arrayForm are reset on every call, while status is only ever set on an error,
    // never cleared.
    count = 0;
    arrayForm = NO;
    const std::string_view text = orEmpty(letters);
    std::string descriptor = "(";
    for (std::size_t at = 0; at < text.size();) {
        TRACE_LINE(function, "VENK::Parameter <", text[at], ">");
        // readRow reads the row starting at at; its length says how far the loop advances.
        const LetterRow row = brewgate::readRow(text, at);
        if (row.kind == LetterRow::MissingSemicolon)
            descriptor += 'L';
        if (row.isError()) {
            status = reportParameterError(row, text, descriptor, className, methodName);
            // After an error the loop stops, but the descriptor is still closed and returned, so
            // the caller gets a buffer to free even on failure.
            break;
        }
        descriptor += brewgate::descriptorOf(row);
        count += row.count();
        // Any native row switches the caller to the array form, where the arguments are first
        // converted into jvalues.
        if (row.isNative())
            arrayForm = YES;
        at += row.length;
    }
    descriptor += ')';
    const std::string_view returned = orEmpty(returnDescriptor);
    // "LG" is expanded to the String descriptor only on an exact match; any other return
    // descriptor is appended as given.
    descriptor += returned == "LG" ? std::string_view("Ljava/lang/String;") : returned;
    TRACE_LINE(function, "VENK::Rueckgabe als signature: ", descriptor, " Anzahl Parameter: ", count);
    // The caller owns the returned buffer and releases it with delete[].
    return newDescriptorBuffer(descriptor);
}

char* Brewgate::createReturnType(int& status, const char* letters, const char* className,
                                 const char* methodName) {
    const char* function = "Brewgate::createReturnType";
    const std::string_view text = orEmpty(letters);
    std::string descriptor;
    int types = 0;
    // Each valid row overwrites descriptor, so only the last one is kept; more than one type is
    // rejected below.
    for (std::size_t at = 0; at < text.size();) {
        // '[' names no type of its own here: "[I" gives "I".
        if (text[at] == '[') {
            ++at;
            continue;
        }
        const LetterRow row = brewgate::readRow(text, at);
        if (row.kind == LetterRow::MissingSemicolon) {
            traceWrongSignature(function, className, methodName);
            TRACE_LINE(function, "In der Signatur: <", text, "> fehlt das zeichen <;>");
            status = 9;
            break;
        }
        if (row.isError() || row.isNative()) {
            traceWrongSignature(function, className, methodName);
            // Only the single letter at at and its position are reported, not the whole row.
            traceUnknown(function, text, std::string(1, text[at]), at);
            status = 5;
            break;
        }
        // A Nothing row stands for a void return.
        descriptor = row.kind == LetterRow::Nothing ? "V" : brewgate::descriptorOf(row);
        ++types;
        at += row.length;
    }
    // Exactly one type must appear, and this check overrides any earlier status. Empty letters
    // give 0 types and "II" gives 2, so both end with 501, as does a fault in the first row, which
    // leaves types at 0.
    if (types != 1) {
        status = 501;
        return nullptr;
    }
    // With one type but a later faulty row, for example "I" followed by an unknown letter, status
    // stays 5 and nullptr is returned.
    return status == 0 ? newDescriptorBuffer(descriptor) : nullptr;
}
