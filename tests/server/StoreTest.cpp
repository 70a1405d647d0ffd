/*
 * Skips the PostgreSQL runs of a store test where PostgreSQL is not installed, and names each run
 * after its store.
 */
#include "tests/server/StoreTest.h"

#include "tests/server/TestPostgres.h"

namespace plimmo::server::test {

void StoreTest::SetUp() {
    if (GetParam() == StoreKind::Postgres && !TestPostgres::Installed())
        GTEST_SKIP() << TestPostgres::kNotInstalled;
}

std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

} // namespace plimmo::server::test
