#pragma once
// The PostgreSQL cluster of this test program: one for the whole program, started when a test first
// asks for a database (so a program run for SQLite cases alone starts none) and stopped after the last
// test, as a gtest Environment.
//
//   if (!TestPostgres::Installed()) GTEST_SKIP() << TestPostgres::kNotInstalled;
//   std::string address = TestPostgres::FreshDatabase();

#include "tests/server/PostgresCluster.h"

#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>

namespace plimmo::server::test {

class TestPostgres : public ::testing::Environment {
public:
    static constexpr const char* kNotInstalled =
        "PostgreSQL is not installed (initdb and postgres under /usr/lib/postgresql/<version>/bin): "
        "its store is not tested";

    static bool Installed();
    // The address of a new, empty database. Throws std::runtime_error when the cluster cannot start.
    static std::string FreshDatabase();

    void TearDown() override;

private:
    static TestPostgres& Instance();

    std::mutex mutex_;
    std::unique_ptr<PostgresCluster> cluster_;
};

} // namespace plimmo::server::test
