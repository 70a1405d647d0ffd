#pragma once
// How `plimmo-backend` was started:
//
//   plimmo-backend --listen 127.0.0.1:PORT (--data DIR | --database ADDRESS) [--cert FILE --key FILE]
//                  [--threads N]
//                  [--content FILE] [--max-body BYTES] [--daily-coins N] [--share-link TEXT]
//                  [--set name=value]...
//
// The store is SQLite in the data folder, or the PostgreSQL database at ADDRESS (a libpq connection
// string or postgresql:// URI; see DatabaseAddress.h) when that is given. Port 0 takes a free port. Plain
// http is served on loopback addresses only; any other address needs a certificate and its key, and is then
// served over TLS. The header key and the cipher switch are the app's settings ("backendHeaderKey",
// "backendEncrypted"), read the way the app reads them (shipped defaults, the user's settings file,
// PLIMMO_<NAME> variables, then --set), so both ends agree.

#include "engine/base/Environment.h"
#include "engine/base/Settings.h"
#include "server/BackendCipher.h"
#include "server/BackendServices.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plimmo::server {

struct BackendOptions {
    std::string host = "127.0.0.1";
    int port = 0;
    std::filesystem::path dataDir;
    // Empty: the SQLite store in dataDir.
    std::string database;
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
    std::filesystem::path contentFile;
    int threads = 64;
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    BackendValues values;
    std::vector<engine::Settings::Assignment> settings;

    bool UsesTls() const { return !certFile.empty(); }
};

// 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(std::string_view host);

// The options, or none with the reason in `error` (an unknown flag, a missing value, neither --data
// nor --database, a certificate without its key, a non-loopback address without a certificate).
std::optional<BackendOptions> ParseBackendOptions(const std::vector<std::string>& args, std::string& error);

std::string BackendUsage();

// The cipher settings from the app's settings and the --set pairs.
CipherSettings LoadCipherSettings(const engine::Environment& env,
                                  const std::vector<engine::Settings::Assignment>& overrides);

} // namespace plimmo::server
