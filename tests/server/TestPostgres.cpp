/*
 * Keeps one PostgreSQL cluster for the whole program behind static calls: the first FreshDatabase
 * starts it, later ones reuse it, and TearDown stops it.
 */
#include "tests/server/TestPostgres.h"

namespace plimmo::server::test {

namespace {
// gtest owns the environment and runs its TearDown after the last test.
TestPostgres* const registered =
    static_cast<TestPostgres*>(::testing::AddGlobalTestEnvironment(new TestPostgres));
} // namespace

TestPostgres& TestPostgres::Instance() {
    return *registered;
}

bool TestPostgres::Installed() {
    return !PostgresCluster::ProgramsFolder().empty();
}

std::string TestPostgres::FreshDatabase() {
    TestPostgres& self = Instance();
    // Held across check and start, so two threads asking at once cannot start two clusters.
    std::lock_guard lock(self.mutex_);
    if (!self.cluster_) self.cluster_ = std::make_unique<PostgresCluster>(PostgresCluster::ProgramsFolder());
    return self.cluster_->FreshDatabase();
}

void TestPostgres::TearDown() {
    std::lock_guard lock(mutex_);
    cluster_.reset();
}

} // namespace plimmo::server::test
