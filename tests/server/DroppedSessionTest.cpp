// The database ending the backend's sessions (a restart, an operator's kill) costs at most the request
// that met each dropped session: the next ones are served on sessions opened again, with what was kept.

#include "server/detail/PgConnection.h"
#include "tests/server/RunningBackend.h"
#include "tests/server/TestPostgres.h"
#include "tests/server/TestRecords.h"

#include <gtest/gtest.h>

namespace plimmo::server::test {
namespace {

using engine::json::Value;

TEST(DroppedSessions, TheBackendReachesTheDatabaseAgainAndLosesNothing) {
    if (!TestPostgres::Installed()) GTEST_SKIP() << TestPostgres::kNotInstalled;
    RunningBackend backend({.store = StoreKind::Postgres});
    BackendClient device = backend.Device("device-a");
    ASSERT_EQ(device.Register().Status(), 200);
    ASSERT_EQ(device.Call("slimes/submit_own", TestSlime("kept")).Status(), 200);

    detail::PgConnection admin(backend.Database());
    admin.Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                  "WHERE datname = current_database() AND pid <> pg_backend_pid()");

    // Each session the store had open may fail the one request that meets its end.
    constexpr int kStoreConnections = 16;
    for (int i = 0; i < kStoreConnections; ++i)
        device.Call("slimes/own", Value::object());
    for (int i = 0; i < 5; ++i) {
        BackendReply reply = device.Call("slimes/own", Value::object());
        ASSERT_EQ(reply.Status(), 200);
        ASSERT_EQ(reply.Data().size(), 1u);
        EXPECT_EQ(reply.Data()[0]["ID"], "kept");
    }
}

} // namespace
} // namespace plimmo::server::test
