// The classes brewgate-proxies generates of java.lang, java.util, java.io,
// java.nio.file, java.time and java.sql (and of Apache Commons CSV when its
// jar is installed), or with JAVA_BASE_WHOLE of every package of the modules
// java.base and java.sql, every header included (the all-header) and
// compiled with warnings as errors, then a few calls through them. Exits with 0 when
// every call gave what Java gives; names each that did not on standard error.

#include <brewgate_proxies.hpp>

#include <brewgate/JVMHandler.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

// Counts the failed checks and any exception caught in main; the exit status is 0 only while this
// stays 0.
int failures = 0;

// Compares strings, so numbers go through std::to_string first. A mismatch prints the label and
// both values and counts one failure without stopping the run.
void expect(const std::string& got, const std::string& expected, const char* what) {
    if (got == expected)
        return;
    std::fprintf(stderr, "%s: got \"%s\", expected \"%s\"\n", what, got.c_str(), expected.c_str());
    ++failures;
}

void calls() {
    using namespace java;
    // Builds the Java list 10, 20, 30 through Integer.valueOf; Collections.reverse then turns it
    // around in place.
    util::ArrayList list = util::ArrayList::make();
    for (int i = 1; i <= 3; ++i)
        list.add(lang::Integer::valueOf(i * 10));
    util::Collections::reverse(list);
    std::string walked;
    // Range-for yields untyped Refs, and cast<lang::Integer> gives each one the Integer class
    // again so that toString can be called.
    for (const brewgate::Ref& item : list)
        walked += brewgate::cast<lang::Integer>(item).toString() + " ";
    expect(walked, "30 20 10 ", "an ArrayList walked by range-for");
    // The ArrayList is moved into a List, and after this only asList is used.
    util::List asList = std::move(list);
    expect(std::to_string(asList.size()), "3", "the same list as a List");
    expect(asList.toString(), "[30, 20, 10]", "Object's toString through an interface");

    lang::StringBuilder builder = lang::StringBuilder::make("a");
    // Each append returns the builder, so the calls chain. The arguments pick the boolean, char
    // (u'-' as char16_t), long, String and double overloads, which gives "atrue-42b2.5".
    builder.append(true).append(u'-').append(42LL).append("b").append(2.5);
    expect(builder.toString(), "atrue-42b2.5", "StringBuilder's overloads");
    // Overloads of generated classes: the exact class, and one that converts.
    lang::StringBuilder joined = lang::StringBuilder::make("x");
    joined.append(lang::StringBuffer::make("B")).append(lang::StringBuilder::make("S"));
    expect(joined.toString(), "xBS", "append(StringBuffer), append(CharSequence) given a StringBuilder");
    expect(std::to_string(lang::String::valueOf(u'q').size()), "1", "String.valueOf(char)");
    expect(std::to_string(lang::Integer::MAX_VALUE), "2147483647", "a constant");
    expect(lang::String::valueOf(7), "7", "a static String method");
    // Checked at compile time, so the constant is a C++ constant expression and is not read from
    // the VM.
    static_assert(lang::Math::PI == 3.141592653589793, "a double constant");
    expect(std::to_string(lang::Math::max(3, 7)), "7", "a static int method");

    expect(time::LocalDate::of(2024, 2, 29).plusDays(1).toString(), "2024-03-01", "java.time");
    // The braced list goes to Paths.get's String varargs; the expected "/tmp/a/b" joins its parts
    // after the first.
    expect(nio::file::Paths::get("/tmp", {"a", "b"}).toString(), "/tmp/a/b", "String varargs");
    expect(sql::Date::valueOf("2024-01-02").toString(), "2024-01-02", "java.sql");

    io::BufferedReader reader = io::BufferedReader::make(io::StringReader::make("first\nsecond"));
    {
        // closing(reader) closes the reader when this block ends, and the try below depends on
        // that: readLine on the closed reader has to throw.
        auto closing = brewgate::proxies::closing(reader);
        expect(reader.readLine(), "first", "java.io");
        expect(reader.readLine(), "second", "java.io");
        // A call by name with an optional result maps Java's null at the end of input to an empty
        // optional, printed here as "null".
        const std::optional<std::string> end = brewgate::call<std::optional<std::string>>(reader, "readLine");
        expect(end ? *end : "null", "null", "a null String by name (docs/PROXIES.md)");
    }
    try {
        reader.readLine();
        expect("no exception", "IOException", "a closed reader");
    } catch (const brewgate::JavaException& failure) {
        // Only the first 19 characters of what() are compared, the length of
        // "java.io.IOException", so any message after the class name is ignored.
        expect(std::string(failure.what()).substr(0, 19), "java.io.IOException", "a closed reader");
    }

#ifdef JAVA_BASE_WHOLE
    // Packages beyond the six above.
    expect(math::BigInteger::valueOf(2).pow(100).toString(), "1267650600228229401496703205376", "java.math");
    expect(net::URI::create("http://example.org:8080/a?b=c").getHost(), "example.org", "java.net");
    util::concurrent::ConcurrentHashMap map = util::concurrent::ConcurrentHashMap::make();
    map.put(lang::Integer::valueOf(1), lang::Integer::valueOf(2));
    expect(std::to_string(map.size()), "1", "java.util.concurrent");
    expect(std::to_string(util::concurrent::atomic::AtomicLong::make(41LL).incrementAndGet()), "42",
           "java.util.concurrent.atomic");
    expect(std::to_string(util::regex::Pattern::compile("a+b").flags()), "0", "java.util.regex");
#endif

#ifdef COMMONS_CSV_JAR
    using namespace org::apache::commons::csv;
    // Each line ends in CR LF and the quoted "c,d" keeps its comma, so two records of two cells
    // each are expected.
    CSVParser parser = CSVFormat::get_DEFAULT().parse(io::StringReader::make("a,b\r\n\"c,d\",e\r\n"));
    std::string cells;
    for (const brewgate::Ref& row : parser) {
        CSVRecord record = brewgate::cast<CSVRecord>(row);
        cells += std::to_string(record.size()) + ":" + record.get(0) + "|" + record.get(1) + " ";
    }
    expect(cells, "2:a|b 2:c,d|e ", "Commons CSV");
#endif
}

}  // namespace

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);
#ifdef COMMONS_CSV_JAR
    JVMHandler::addToClasspath(COMMONS_CSV_JAR);
#endif
    // The handler is on the heap so that vm.reset() can end it before the summary is printed,
    // after every proxy value made in calls() has gone out of scope.
    auto vm = std::make_unique<JVMHandler>("proxies of the JDK");
    try {
        calls();
    } catch (const std::exception& failure) {
        // An exception that escapes calls() counts as one failure, however many checks it skipped.
        std::fprintf(stderr, "a call threw: %s\n", failure.what());
        ++failures;
    }
    vm.reset();
    std::printf("proxies_jdk_host: %s\n", failures == 0 ? "every call as expected" : "calls failed");
    return failures == 0 ? 0 : 1;
}
