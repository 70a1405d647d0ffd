#pragma once
// Tests that hold for every store run once on SQLite and once on PostgreSQL: a fixture taking the
// store as its parameter, whose PostgreSQL cases are skipped where PostgreSQL is not installed.
//
//   class Likes : public StoreTest {};
//   TEST_P(Likes, CountOnce) { RunningBackend backend({.store = GetParam()}); ... }
//   PLIMMO_ON_EVERY_STORE(Likes);
//
// A fixture with its own SetUp calls StoreTest::SetUp() first and returns when IsSkipped().

#include "tests/server/StoreKind.h"

#include <gtest/gtest.h>

namespace plimmo::server::test {

class StoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override;
};

std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info);

} // namespace plimmo::server::test

#define PLIMMO_ON_EVERY_STORE(fixture)                                                                       \
    INSTANTIATE_TEST_SUITE_P(Stores, fixture,                                                                \
                             ::testing::Values(::plimmo::server::test::StoreKind::Sqlite,                    \
                                               ::plimmo::server::test::StoreKind::Postgres),                 \
                             ::plimmo::server::test::StoreName)
