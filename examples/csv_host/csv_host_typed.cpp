// csv_host_typed: the host of csv_host.cpp, written with the typed layer
// (brewgate/Typed.h). The same calls of Apache Commons CSV, the same report;
// CSVFormat.DEFAULT is read as the field it is, the column names go in as a
// std::vector<std::string> (a String[]), and what Java throws arrives as a
// C++ exception.
//
// Standard output holds the report, whose lines start with "csv:", after
// the VM handler's trace lines. Exits with 0 when nothing failed.

#include <brewgate/JVMHandler.h>
#include <brewgate/Typed.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

BREWGATE_JAVA_CLASS(CSVFormat, "org/apache/commons/csv/CSVFormat");
BREWGATE_JAVA_CLASS(Builder, "org/apache/commons/csv/CSVFormat$Builder");
BREWGATE_JAVA_CLASS(CSVParser, "org/apache/commons/csv/CSVParser");
BREWGATE_JAVA_CLASS(List, "java/util/List");
BREWGATE_JAVA_CLASS(Iterator, "java/util/Iterator");

namespace {

using brewgate::call;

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

const std::vector<std::string> columns{"name", "city", "cups"};

// CSVFormat.DEFAULT with the host's column names, the text's own header
// line skipped. The builder's setters hand the builder back: dropped.
CSVFormat makeFormat() {
    auto defaults = brewgate::getStaticField<CSVFormat>("org/apache/commons/csv/CSVFormat", "DEFAULT");
    auto builder = call<Builder>(defaults, "builder");
    call<Builder>(builder, "setHeader", columns);
    call<Builder>(builder, "setSkipHeaderRecord", true);
    return call<CSVFormat>(builder, "build");
}

// Parses the text with the format and reports its column names, its records
// and what Java threw while reading them.
void report(const CSVFormat& format, const char* title, const char* csvText) {
    std::printf("csv: %s\n", title);
    auto parser = brewgate::callStatic<CSVParser>("org/apache/commons/csv/CSVParser", "parse", csvText, format);
    auto names = call<List>(parser, "getHeaderNames");
    std::printf("csv:   columns %s\n", call<std::string>(names, "toString").c_str());
    auto records = call<Iterator>(parser, "iterator");
    try {
        while (call<bool>(records, "hasNext")) {
            auto record = call<brewgate::Ref>(records, "next");
            std::printf("csv:   record %lld, %d values:", call<long long>(record, "getRecordNumber"),
                        call<int>(record, "size"));
            for (const std::string& column : columns)
                std::printf(" %s <%s>", column.c_str(), call<std::string>(record, "get", column).c_str());
            std::printf("\n");
        }
    } catch (const brewgate::JavaException& thrown) {
        std::printf("csv:   Java threw %s\n", thrown.what());
    }
    call<void>(parser, "close");
}

}  // namespace

int main() {
    // Before the VM starts: the bridge's own classes and the library.
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler::addToClasspath(COMMONS_CSV_JAR);
    int failures = 0;
    {
        JVMHandler vm("csv_host_typed");  // the first handler starts the VM; its end ends it
        try {
            const CSVFormat format = makeFormat();
            report(format, "a well-formed text", wellFormedText);
            report(format, "a quote left open", quoteLeftOpenText);
        } catch (const std::exception& failed) {
            std::fprintf(stderr, "csv_host_typed: %s\n", failed.what());
            ++failures;
        }
    }
    std::printf("csv: %d failed calls\n", failures);
    return failures == 0 ? 0 : 1;
}
