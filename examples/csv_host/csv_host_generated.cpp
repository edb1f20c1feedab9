// csv_host_generated: the host of csv_host.cpp once more, written with the
// C++ classes brewgate-proxies generates from Apache Commons CSV (built by
// the tests, which generate them: tests/Proxies/CMakeLists.txt). The same
// calls, the same report; a parser is walked with a range-based for.

#include <brewgate_proxies.hpp>

#include <brewgate/JVMHandler.h>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace org::apache::commons::csv;

const char* const wellFormedText =
    "Name,Ort,Tassen\r\n"
    "Anna,K\xC3\xB6ln,3\r\n"
    "Bernd,\"Bonn, Beuel\",5\r\n"
    "Carla,Essen,\r\n";
const char* const quoteLeftOpenText =
    "Name,Ort,Tassen\r\n"
    "Dora,Trier,2\r\n"
    "Emil,\"Mainz,4\r\n";

const std::vector<std::string_view> columns{"name", "city", "cups"};

void report(const CSVFormat& format, const char* title, const char* csvText) {
    std::printf("csv: %s\n", title);
    CSVParser parser = CSVParser::parse(csvText, format);
    std::printf("csv:   columns %s\n", parser.getHeaderNames().toString().c_str());
    try {
        for (const brewgate::Ref& row : parser) {
            auto record = brewgate::cast<CSVRecord>(row);
            std::printf("csv:   record %lld, %d values:", record.getRecordNumber(), record.size());
            for (std::string_view column : columns)
                std::printf(" %s <%s>", std::string(column).c_str(), record.get(column).c_str());
            std::printf("\n");
        }
    } catch (const brewgate::JavaException& thrown) {
        std::printf("csv:   Java threw %s\n", thrown.what());
    }
    parser.close();
}

}  // namespace

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler::addToClasspath(COMMONS_CSV_JAR);
    int failures = 0;
    {
        JVMHandler vm("csv_host_generated");  // the first handler starts the VM; its end ends it
        try {
            const CSVFormat format =
                CSVFormat::get_DEFAULT().builder().setHeader(columns).setSkipHeaderRecord(true).build();
            report(format, "a well-formed text", wellFormedText);
            report(format, "a quote left open", quoteLeftOpenText);
        } catch (const std::exception& failed) {
            std::fprintf(stderr, "csv_host_generated: %s\n", failed.what());
            ++failures;
        }
    }
    std::printf("csv: %d failed calls\n", failures);
    return failures == 0 ? 0 : 1;
}
