// jdbc_host: JDBC against H2, an embedded database in a jar (Debian's
// libh2-java), through the C++ classes brewgate-proxies generates from
// java.sql. A table is made, filled through a prepared statement and read
// back through a ResultSet; a statement with a typo throws, and the
// SQLException is caught as a C++ exception and asked for its SQL state
// and message through its generated class.
//
// Standard output holds the report, whose lines start with "jdbc:". Exits
// with 0 when nothing failed.

#include <brewgate_proxies.hpp>

#include <brewgate/JVMHandler.h>

#include <cstdio>
#include <exception>

namespace {

using namespace java::sql;

void useTheDatabase() {
    Connection connection = DriverManager::getConnection("jdbc:h2:mem:cups");
    auto closing = brewgate::proxies::closing(connection);
    connection.createStatement().execute("CREATE TABLE cups (name VARCHAR(20), city VARCHAR(20), cups INT)");

    PreparedStatement insert = connection.prepareStatement("INSERT INTO cups VALUES (?, ?, ?)");
    const struct {
        const char* name;
        const char* city;
        int cups;
    } rows[] = {{"Anna", "K\xC3\xB6ln", 3}, {"Bernd", "Bonn", 5}, {"Carla", "Essen", 0}};
    for (const auto& row : rows) {
        insert.setString(1, row.name);
        insert.setString(2, row.city);
        insert.setInt(3, row.cups);
        std::printf("jdbc: inserted %d row\n", insert.executeUpdate());
    }

    ResultSet found = connection.createStatement().executeQuery("SELECT name, city, cups FROM cups ORDER BY cups");
    while (found.next())
        std::printf("jdbc: %s in %s, %d cups\n", found.getString("name").c_str(), found.getString("city").c_str(),
                    found.getInt("cups"));

    try {
        connection.createStatement().executeQuery("SELEKT * FROM cups");
    } catch (const brewgate::JavaException& thrown) {
        auto error = brewgate::cast<SQLException>(brewgate::Ref(thrown.throwable().get()));
        std::printf("jdbc: SQL state %s: %s\n", error.getSQLState().c_str(),
                    error.getMessage().substr(0, error.getMessage().find(';')).c_str());
    }
}

}  // namespace

int main() {
    JVMHandler::setClasspath(BREWGATE_JAR);
    JVMHandler::addToClasspath(H2_JAR);
    int failures = 0;
    {
        JVMHandler vm("jdbc_host");  // the first handler starts the VM; its end ends it
        try {
            useTheDatabase();
        } catch (const std::exception& failed) {
            std::fprintf(stderr, "jdbc_host: %s\n", failed.what());
            ++failures;
        }
    }
    std::printf("jdbc: %d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
