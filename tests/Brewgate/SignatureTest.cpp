// The bridge's signature language: parameter letters into JNI method
// descriptors, return letters into return descriptors, with every error and
// the trace lines each writes. Pure text work: no Java VM is started.

#include <brewgate/Brewgate.h>

#include "JavaSideSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using java_side::messagesOf;
using java_side::StdoutCapture;

using Lines = std::vector<std::string>;

// Builds the trace line createSignature writes for each parameter it reads; a native pair such as
// "Ng" shows only its 'N', so "NgNai" yields two 'N' lines.
std::string parameter(char letter) { return std::string("VENK::Parameter <") + letter + ">"; }
// The closing trace line, written in every case below, errors included, with the finished
// descriptor and the parameter count.
std::string returned(const std::string& descriptor, int count) {
    return "VENK::Rueckgabe als signature: " + descriptor + " Anzahl Parameter: " + std::to_string(count);
}
const std::string wrongMethod = "Falsche Signatur f\xFCr die Methode <run>";
const std::string wrongClass = "der Klasse <demo/Target>";

// Builds the three error lines: method, class, then the letters with the offending text and its
// position counted from 1. For example, "IX" reports "X" at 2, "Nx" reports the whole pair at 1,
// and "NgNax" reports "x" at 5 with the array wording passed as asWhat.
Lines unknown(const std::string& letters, const std::string& letter, int position,
              const std::string& asWhat = " unbekannt ist: <") {
    return {wrongMethod, wrongClass,
            "Signatur: <" + letters + ">" + asWhat + letter + "> an Stelle <" + std::to_string(position) + ">"};
}

// Joins the expected groups in order, so a case lists trace, error and closing lines as they are
// written.
Lines concat(std::vector<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Inputs are letters and returnDescriptor; the rest is expected output. In the cases, arrayForm is
// YES exactly where a native 'N' letter appears.
struct SignatureCase {
    std::string letters;
    std::string returnDescriptor;
    std::string descriptor;
    int count;
    int arrayForm;
    int status;
    Lines messages;
};

// Checks that a class name of 300 letters is copied whole into the descriptor.
const std::string longName(300, 'a');

// As the cases show, 'L' maps to J and "J...;" to an object type, with "G" standing for
// java/lang/String. 'V' and 'v' add nothing and are not counted: "ZBCSILFDVv" gives 8. Status 5
// marks an unknown letter, 7 a bad native letter and 9 a missing ';'. Count covers only completed
// parameters, so "IJ" gives 1.
const SignatureCase signatureCases[] = {
    {"ILJG;", "V", "(IJLjava/lang/String;)V", 3, Brewgate::NO, 0,
     {parameter('I'), parameter('L'), parameter('J'), returned("(IJLjava/lang/String;)V", 3)}},
    {"Jjava/lang/Integer;[D", "I", "(Ljava/lang/Integer;[D)I", 2, Brewgate::NO, 0,
     {parameter('J'), parameter('['), parameter('D'), returned("(Ljava/lang/Integer;[D)I", 2)}},
    {"ZBCSILFDVv", "Z", "(ZBCSIJFD)Z", 8, Brewgate::NO, 0,
     {parameter('Z'), parameter('B'), parameter('C'), parameter('S'), parameter('I'), parameter('L'),
      parameter('F'), parameter('D'), parameter('V'), parameter('v'), returned("(ZBCSIJFD)Z", 8)}},
    {"[[I[JG;", "V", "([[I[Ljava/lang/String;)V", 2, Brewgate::NO, 0,
     {parameter('['), parameter('['), parameter('I'), parameter('['), parameter('J'),
      returned("([[I[Ljava/lang/String;)V", 2)}},
    {"J;JGx;", "V", "(L;LGx;)V", 2, Brewgate::NO, 0,
     {parameter('J'), parameter('J'), returned("(L;LGx;)V", 2)}},
    {"NgNai", "V", "(Ljava/lang/String;[I)V", 2, Brewgate::YES, 0,
     {parameter('N'), parameter('N'), returned("(Ljava/lang/String;[I)V", 2)}},
    {"NcNsNiNlNfNdNacNasNaiNalNafNad", "D", "(CSIIFD[C[S[I[I[F[D)D", 12, Brewgate::YES, 0,
     concat({Lines(12, parameter('N')), {returned("(CSIIFD[C[S[I[I[F[D)D", 12)}})},
    {"", "V", "()V", 0, Brewgate::NO, 0, {returned("()V", 0)}},
    {"", "LG", "()Ljava/lang/String;", 0, Brewgate::NO, 0, {returned("()Ljava/lang/String;", 0)}},
    {"I[", "V", "(I[)V", 1, Brewgate::NO, 0, {parameter('I'), parameter('['), returned("(I[)V", 1)}},
    {"J" + longName + ";", "V", "(L" + longName + ";)V", 1, Brewgate::NO, 0,
     {parameter('J'), returned("(L" + longName + ";)V", 1)}},
    // Errors stop the walk; the descriptor built so far is still completed.
    {"IX", "V", "(I)V", 1, Brewgate::NO, 5,
     concat({{parameter('I'), parameter('X')}, unknown("IX", "X", 2), {returned("(I)V", 1)}})},
    {"Ii", "V", "(I)V", 1, Brewgate::NO, 5,
     concat({{parameter('I'), parameter('i')}, unknown("Ii", "i", 2), {returned("(I)V", 1)}})},
    {"Nx", "V", "()V", 0, Brewgate::NO, 7,
     concat({{parameter('N')}, unknown("Nx", "Nx", 1), {returned("()V", 0)}})},
    {"IN", "V", "(I)V", 1, Brewgate::NO, 7,
     concat({{parameter('I'), parameter('N')}, unknown("IN", "N", 2), {returned("(I)V", 1)}})},
    {"NgNax", "V", "(Ljava/lang/String;)V", 1, Brewgate::YES, 5,
     concat({{parameter('N'), parameter('N')}, unknown("NgNax", "x", 5, " unbekannt als JArray ist: <"),
             {returned("(Ljava/lang/String;)V", 1)}})},
    {"Jjava/lang/Integer", "V", "(L)V", 0, Brewgate::NO, 9,
     {parameter('J'), wrongMethod, wrongClass, "In der Signatur: <(L> fehlt das zeichen <;>", returned("(L)V", 0)}},
    {"IJ", "V", "(IL)V", 1, Brewgate::NO, 9,
     {parameter('I'), parameter('J'), wrongMethod, wrongClass, "In der Signatur: <(IL> fehlt das zeichen <;>",
      returned("(IL)V", 1)}},
    {"JG", "V", "(L)V", 0, Brewgate::NO, 9,
     {parameter('J'), wrongMethod, wrongClass, "In der Signatur: <(L> fehlt das zeichen <;>", returned("(L)V", 0)}},
};

TEST(SignatureLanguage, ParameterLettersBecomeDescriptors) {
    for (const SignatureCase& c : signatureCases) {
        SCOPED_TRACE("letters \"" + c.letters + "\"");
        // status starts at 0, while count and arrayForm start at -1 so that a value left unwritten
        // would show.
        int status = 0;
        int arrayForm = -1;
        int count = -1;
        StdoutCapture capture;
        // The caller owns the returned buffer; unique_ptr<char[]> frees it with delete[].
        std::unique_ptr<char[]> descriptor(Brewgate::createSignature(
            status, c.letters.c_str(), c.returnDescriptor.c_str(), arrayForm, count, "demo/Target", "run"));
        const std::string output = capture.text();
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor.get(), c.descriptor);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(arrayForm, c.arrayForm);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(messagesOf(output, "Brewgate::createSignature"), c.messages);
    }
}

TEST(SignatureLanguage, StatusIsOnlyEverSet) {
    // The nonzero starting status is kept, yet arrayForm is still reset to NO and count still
    // written (2 for "II").
    int status = 42;
    int arrayForm = Brewgate::YES;
    int count = 9;
    StdoutCapture capture;
    std::unique_ptr<char[]> descriptor(
        Brewgate::createSignature(status, "II", "I", arrayForm, count, "demo/Target", "run"));
    capture.text();
    EXPECT_STREQ(descriptor.get(), "(II)I");
    EXPECT_EQ(status, 42);
    EXPECT_EQ(arrayForm, Brewgate::NO);
    EXPECT_EQ(count, 2);

    // With status already 42, createReturnType returns null and leaves 42 in place instead of
    // writing a code of its own.
    std::unique_ptr<char[]> returnType(Brewgate::createReturnType(status, "I", "demo/Target", "run"));
    EXPECT_EQ(returnType, nullptr) << "a status already set is no success";
    EXPECT_EQ(status, 42);
}

struct ReturnCase {
    std::string letters;
    const char* descriptor;  // null: refused
    int status;
    Lines messages;
};

// Return letters must name one type. "[I" gives "I", so the array mark is not carried. Empty text
// or two letters give 501 with no message. A lone unknown letter or a lone "Nc" gives 501 with the
// error lines. After a valid first letter, the status of the letter walk (5 for "IX", 9 for "IJx")
// comes through instead.
const ReturnCase returnCases[] = {
    {"I", "I", 0, {}},
    {"L", "J", 0, {}},
    {"v", "V", 0, {}},
    {"V", "V", 0, {}},
    {"Z", "Z", 0, {}},
    {"JG;", "Ljava/lang/String;", 0, {}},
    {"Jjava/lang/Integer;", "Ljava/lang/Integer;", 0, {}},
    {"[I", "I", 0, {}},
    {"", nullptr, 501, {}},
    {"II", nullptr, 501, {}},
    {"X", nullptr, 501, unknown("X", "X", 1)},
    {"Nc", nullptr, 501, unknown("Nc", "N", 1)},
    {"IX", nullptr, 5, unknown("IX", "X", 2)},
    {"IJx", nullptr, 9, {wrongMethod, wrongClass, "In der Signatur: <IJx> fehlt das zeichen <;>"}},
    {"J", nullptr, 501, {wrongMethod, wrongClass, "In der Signatur: <J> fehlt das zeichen <;>"}},
};

TEST(SignatureLanguage, ReturnLettersNameExactlyOneType) {
    for (const ReturnCase& c : returnCases) {
        SCOPED_TRACE("return letters \"" + c.letters + "\"");
        int status = 0;
        StdoutCapture capture;
        std::unique_ptr<char[]> descriptor(
            Brewgate::createReturnType(status, c.letters.c_str(), "demo/Target", "run"));
        const std::string output = capture.text();
        // A refused case expects a null pointer; otherwise the text is compared, since
        // EXPECT_STREQ on a null would only report a mismatch.
        if (c.descriptor == nullptr)
            EXPECT_EQ(descriptor, nullptr);
        else
            EXPECT_STREQ(descriptor.get(), c.descriptor);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(messagesOf(output, "Brewgate::createReturnType"), c.messages);
    }
}

TEST(SignatureLanguage, NullTextsReadAsEmpty) {
    int status = 0;
    int arrayForm = 0;
    int count = 0;
    StdoutCapture capture;
    std::unique_ptr<char[]> descriptor(
        Brewgate::createSignature(status, nullptr, nullptr, arrayForm, count, nullptr, nullptr));
    // Empty return letters are refused with 501, as the "" return case shows, and that is the
    // status seen at the end.
    std::unique_ptr<char[]> returnType(Brewgate::createReturnType(status, nullptr, nullptr, nullptr));
    capture.text();
    EXPECT_STREQ(descriptor.get(), "()");
    EXPECT_EQ(returnType, nullptr);
    EXPECT_EQ(status, 501);
}

}  // namespace
