// csv_host: a real Java library, Apache Commons CSV (Debian's
// libcommons-csv-java), used from C++ through the bridge alone.
//
// It gets a format from a static method, gives it the host's own column
// names as a String[] (letters "Nag": a count and const char* elements),
// parses two small texts, walks each parser's Iterator (a result of an
// interface type, callObjectAs) and reads every record; each object Java
// hands back is adopted as an instance object (Brewgate(jobject)). The
// second text ends inside a quoted field: the iterator throws, and the host
// takes the exception's text (takeException) and goes on. The host makes no
// JNI call of its own.
//
// Standard output holds the bridge's trace lines and the host's report,
// whose lines start with "csv:". Exits with 0 when every call succeeded.

#include <brewgate/Brewgate.h>
#include <brewgate/JVMHandler.h>

#include <cstdio>
#include <memory>

namespace {

const char* const formatClass = "org/apache/commons/csv/CSVFormat";
const char* const parserClass = "org/apache/commons/csv/CSVParser";

// The result letters of the methods called: the types their declarations
// name.
constexpr auto aFormat = BREWGATE_LETTERS("Jorg/apache/commons/csv/CSVFormat;");
constexpr auto aBuilder = BREWGATE_LETTERS("Jorg/apache/commons/csv/CSVFormat$Builder;");
constexpr auto aParser = BREWGATE_LETTERS("Jorg/apache/commons/csv/CSVParser;");
constexpr auto aList = BREWGATE_LETTERS("Jjava/util/List;");
constexpr auto anIterator = BREWGATE_LETTERS("Jjava/util/Iterator;");
constexpr auto nothing = BREWGATE_LETTERS("");

// The texts. Both start with a header line of their own, which the format
// skips: the host names the columns itself.
const char* const wellFormedText =
    "Name,Ort,Tassen\r\n"
    "Anna,K\xC3\xB6ln,3\r\n"
    "Bernd,\"Bonn, Beuel\",5\r\n"
    "Carla,Essen,\r\n";
const char* const quoteLeftOpenText =
    "Name,Ort,Tassen\r\n"
    "Dora,Trier,2\r\n"
    "Emil,\"Mainz,4\r\n";

const char* const columns[] = {"name", "city", "cups"};
constexpr int columnCount = sizeof columns / sizeof columns[0];

int failures = 0;

// Counts a failed call and names it on standard error. The status is taken
// by reference: it is read only after the call in the same argument list
// has set it.
bool succeeded(const int& status, const char* call) {
    if (status == 0)
        return true;
    std::fprintf(stderr, "csv_host: %s gave status %d\n", call, status);
    ++failures;
    return false;
}

// A Java exception nobody expected: taken, named on standard error and
// counted.
void unexpectedException(Brewgate& caller, const char* call) {
    int status = 0;
    brewgate::NativeString thrown(caller.takeException(status));
    std::fprintf(stderr, "csv_host: %s threw %s\n", call, thrown ? thrown.get() : "nothing, and gave null");
    ++failures;
}

// The reference a call of caller's handed back, in a handle that deletes
// it; an empty handle when the call failed or Java threw.
brewgate::LocalRef<jobject> handedBack(Brewgate& caller, const int& status, jobject result, const char* call) {
    brewgate::LocalRef<jobject> reference = brewgate::localRef(caller, result);
    if (!succeeded(status, call))
        reference.reset(nullptr);
    else if (!reference)
        unexpectedException(caller, call);
    return reference;
}

// The object a call of caller's handed back, adopted as an instance object:
// the call's local reference is deleted at once, the object holds a global
// reference of its own. Null when the call failed or Java threw.
std::unique_ptr<Brewgate> adopt(Brewgate& caller, const int& status, jobject result, const char* call) {
    brewgate::LocalRef<jobject> reference = handedBack(caller, status, result, call);
    return reference ? std::make_unique<Brewgate>(reference.get()) : nullptr;
}

// A native copy of a String result; counted as failed when there is none.
brewgate::NativeString text(Brewgate& caller, const int& status, char* result, const char* call) {
    brewgate::NativeString owned(result);
    if (succeeded(status, call) && !owned)
        unexpectedException(caller, call);
    return owned;
}

// CSVFormat "Default" with the host's column names, the text's own header
// line skipped. CSVFormat.DEFAULT is a field, which the bridge does not
// read; valueOf gives the same format by its name.
std::unique_ptr<Brewgate> makeFormat(Brewgate& statics) {
    int status = 0;
    auto defaults = adopt(statics, status,
                          statics.callStaticAs(status, formatClass, "valueOf", aFormat, BREWGATE_LETTERS("Ng"), "Default"),
                          "CSVFormat.valueOf(\"Default\")");
    if (!defaults)
        return nullptr;
    auto builder = adopt(*defaults, status, defaults->callObjectAs(status, "builder", aBuilder, nothing),
                         "CSVFormat.builder()");
    if (!builder)
        return nullptr;
    // The setters hand the builder itself back: that reference is dropped.
    if (!handedBack(*builder, status,
                    builder->callObjectAs(status, "setHeader", aBuilder, BREWGATE_LETTERS("Nag"), columnCount, columns),
                    "Builder.setHeader(String...)"))
        return nullptr;
    if (!handedBack(*builder, status,
                    builder->callObjectAs(status, "setSkipHeaderRecord", aBuilder, BREWGATE_LETTERS("Z"), true),
                    "Builder.setSkipHeaderRecord(true)"))
        return nullptr;
    return adopt(*builder, status, builder->callObjectAs(status, "build", aFormat, nothing), "Builder.build()");
}

// Parses the text with the format and reports its column names, its records
// and what Java threw while reading them.
void report(Brewgate& statics, Brewgate& format, const char* title, const char* csvText) {
    std::printf("csv: %s\n", title);
    int status = 0;
    auto parser = adopt(statics, status,
                        statics.callStaticAs(status, parserClass, "parse", aParser,
                                             BREWGATE_LETTERS("NgJorg/apache/commons/csv/CSVFormat;"), csvText,
                                             format.getPtrToJObj()),
                        "CSVParser.parse(String, CSVFormat)");
    if (!parser)
        return;
    auto names = adopt(*parser, status, parser->callObjectAs(status, "getHeaderNames", aList, nothing),
                       "CSVParser.getHeaderNames()");
    if (!names)
        return;
    brewgate::NativeString shownNames =
        text(*names, status, names->callObjectNg(status, "toString", nothing), "List.toString()");
    if (shownNames)
        std::printf("csv:   columns %s\n", shownNames.get());

    // CSVParser.iterator() is declared to return a java.util.Iterator.
    auto records = adopt(*parser, status, parser->callObjectAs(status, "iterator", anIterator, nothing),
                         "CSVParser.iterator()");
    if (!records)
        return;
    // An exception thrown by hasNext ends the walk with status 0 and false;
    // it stays pending, and only takeException is allowed then.
    for (;;) {
        jboolean more = records->callObjectZ(status, "hasNext", nothing);
        if (!succeeded(status, "Iterator.hasNext()") || !more)
            break;
        auto record = adopt(*records, status, records->callObjectJ(status, "next", nothing), "Iterator.next()");
        if (!record)
            break;
        jlong number = record->callObjectL(status, "getRecordNumber", nothing);
        succeeded(status, "CSVRecord.getRecordNumber()");
        jint size = record->callObjectI(status, "size", nothing);
        succeeded(status, "CSVRecord.size()");
        std::printf("csv:   record %lld, %d values:", static_cast<long long>(number), static_cast<int>(size));
        for (const char* column : columns) {
            brewgate::NativeString value = text(
                *record, status, record->callObjectNg(status, "get", BREWGATE_LETTERS("Ng"), column), "CSVRecord.get(String)");
            std::printf(" %s <%s>", column, value ? value.get() : "?");
        }
        std::printf("\n");
    }
    brewgate::NativeString thrown(records->takeException(status));
    if (thrown)
        std::printf("csv:   Java threw %s\n", thrown.get());
    parser->callObject(status, "close", nothing);
    succeeded(status, "CSVParser.close()");
}

}  // namespace

int main() {
    // Before the first object: the bridge's own classes and the library.
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler::addToClasspath(COMMONS_CSV_JAR);
    Brewgate::debugLines = Brewgate::NO;  // no "VENK::" lookup lines among the report's

    // The first object starts the VM and is destroyed last.
    auto statics = std::make_unique<Brewgate>();
    if (auto format = makeFormat(*statics)) {
        report(*statics, *format, "a well-formed text", wellFormedText);
        report(*statics, *format, "a quote left open", quoteLeftOpenText);
    }
    statics.reset();  // destroys the VM
    std::printf("csv: %d failed calls\n", failures);
    return failures == 0 ? 0 : 1;
}
