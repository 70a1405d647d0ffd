#pragma once
// Which store a test's backend keeps its data in.

namespace plimmo::server::test {

enum class StoreKind { Sqlite, Postgres };

} // namespace plimmo::server::test
