/*
 * Brings a backend up in stages: header key check, store, curated content, then services,
 * endpoints, edge and the listening server. Each stage uses what the earlier ones made, and the
 * first failure ends the start with a message in the caller's error string. The store is
 * PostgreSQL when a database address is set, otherwise an SQLite file in the data folder.
 */
#include "server/Backend.h"

#include "server/BackendEndpoints.h"
#include "server/CuratedContentFile.h"
#include "server/DatabaseAddress.h"
#include "server/PostgresStorage.h"
#include "server/SqliteStorage.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace plimmo::server {

namespace {
// Upper limit on store connections: 4 threads get 4, 64 threads get 16.
constexpr int kMaxStoreConnections = 16;
} // namespace

Backend::Backend(BackendSetup setup) : setup_(std::move(setup)) {
    // Start dereferences signIn, so it must never stay null.
    if (!setup_.signIn) setup_.signIn = std::make_shared<RefusingSignInCheck>();
}

Backend::~Backend() {
    if (server_) server_->Stop();
}

bool Backend::Start(std::string& error) {
    BackendCipher cipher(setup_.cipher);
    if (!cipher.Valid()) {
        error = "the header key (setting backendHeaderKey) must have 16 characters";
        return false;
    }
    // The content goes in before the server binds, so no request is answered from the content it
    // replaces.
    if (!OpenStore(error) || !ApplyContent(error)) return false;
    services_ = std::make_unique<BackendServices>(*storage_, *setup_.signIn, setup_.options.values);
    endpoints_ = MakeBackendEndpoints(*services_);
    edge_ = std::make_unique<BackendEdge>(std::move(cipher), *storage_, endpoints_, setup_.clock);
    const BackendOptions& o = setup_.options;
    server_ = std::make_unique<BackendServer>(
        *edge_, ListenSettings{o.host, o.port, o.certFile, o.keyFile, o.threads, o.maxBodyBytes});
    return server_->Bind(error);
}

bool Backend::OpenStore(std::string& error) {
    const BackendOptions& o = setup_.options;
    // Requests hold a connection only for one operation, so a few serve many threads.
    int connections = std::min(o.threads, kMaxStoreConnections);
    try {
        if (!o.database.empty()) {
            // An empty text means the address is accepted; anything else is the message to report.
            error = DatabaseAddressProblem(o.database, engine::Environment::Process());
            if (!error.empty()) return false;
            storage_ = std::make_unique<PostgresStorage>(PostgresStorageOptions{o.database, connections});
            return true;
        }
        std::error_code made;
        // The error_code overload doesn't throw a filesystem error, which the StorageError handler
        // below would not catch.
        std::filesystem::create_directories(o.dataDir, made);
        storage_ = std::make_unique<SqliteStorage>(
            SqliteStorageOptions{o.dataDir / kStoreFileName, connections, setup_.syncEveryCommit});
    } catch (const StorageError& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool Backend::ApplyContent(std::string& error) {
    if (setup_.options.contentFile.empty()) return true;
    std::ifstream file(setup_.options.contentFile, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // A file that can't be opened fails this test. An empty one passes, since the insertion then
    // marks the string stream as failed and not the file, and its empty text goes on to the
    // parser.
    if (!file) {
        error = "cannot read the content file " + setup_.options.contentFile.string();
        return false;
    }
    std::optional<CuratedContent> content = ReadCuratedContent(text.str(), error);
    if (!content) {
        error = "the content file: " + error;
        return false;
    }
    try {
        storage_->ReplaceCurated(*content);
    } catch (const StorageError& e) {
        error = e.what();
        return false;
    }
    return true;
}

} // namespace plimmo::server
