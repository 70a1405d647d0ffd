// Which PostgreSQL addresses the backend takes: no password on a command line, and a database beyond
// this machine only over TLS that checks it.

#include "server/DatabaseAddress.h"

#include <gtest/gtest.h>

namespace plimmo::server::test {
namespace {

TEST(DatabaseAddress, TakesLocalOrCheckedAddressesOnly) {
    struct Case {
        const char* address;
        std::map<std::string, std::string, std::less<>> variables;
        bool accepted;
    };
    const Case cases[] = {
        {"postgresql://plimmo@127.0.0.1:5432/plimmo", {}, true},
        {"host=localhost dbname=plimmo", {}, true},
        {"host=/var/run/postgresql dbname=plimmo", {}, true},
        {"dbname=plimmo", {}, true}, // the local socket
        {"postgresql://[::1]/plimmo", {}, true},
        {"postgresql://db.example.com/plimmo", {}, false},
        {"postgresql://db.example.com/plimmo?sslmode=require", {}, false}, // encrypted, but unchecked
        {"postgresql://db.example.com/plimmo?sslmode=verify-full", {}, true},
        {"host=127.0.0.1,db.example.com dbname=plimmo", {}, false},
        {"hostaddr=10.0.0.7 dbname=plimmo sslmode=verify-ca", {}, false},
        {"dbname=plimmo", {{"PGHOST", "db.example.com"}}, false},
        {"dbname=plimmo", {{"PGHOST", "db.example.com"}, {"PGSSLMODE", "verify-full"}}, true},
        {"postgresql://plimmo:secret@127.0.0.1/plimmo", {}, false},
        {"host=127.0.0.1 password=secret", {}, false},
        {"host='unclosed", {}, false},
    };
    for (const Case& c : cases) {
        std::string problem = DatabaseAddressProblem(c.address, engine::Environment::FromMap(c.variables));
        EXPECT_EQ(problem.empty(), c.accepted) << c.address << ": " << problem;
    }
}

TEST(DatabaseAddress, TheRefusalNeverRepeatsThePassword) {
    std::string problem = DatabaseAddressProblem("postgresql://plimmo:hunter22@127.0.0.1/plimmo",
                                                 engine::Environment::FromMap({}));
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(problem.find("hunter22"), std::string::npos);
}

} // namespace
} // namespace plimmo::server::test
