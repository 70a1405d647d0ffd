// Community pages from the backend: 10,000 shared slimes in the store (SQLite, then PostgreSQL on a
// cluster of the benchmark's own on loopback), 8 devices on keep-alive loopback connections (libcurl, as
// the app's HTTP client) asking for pages as fast as they can (the first page, or the page after a slime
// anywhere in the order). Reports pages per second and the 50th and 99th percentile of a page's round
// trip, sealed request and reply included. Without PostgreSQL installed its cases report an error.

#include "server/Backend.h"
#include "server/detail/PgConnection.h"
#include "tests/server/PostgresCluster.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <curl/curl.h>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

namespace {

using namespace plimmo::server;
using plimmo::server::test::PostgresCluster;
using Clock = std::chrono::steady_clock;

constexpr int kSlimes = 10'000;
constexpr int kAuthors = 100;
constexpr int kLikers = 10;
constexpr int kClients = 8;
constexpr int kPagesPerClient = 2'000;
const CipherSettings kCipher{"0123456789abcdef", true};

enum class StoreKind { Sqlite, Postgres };

// A seeded backend per store, made once for the whole program.
class SeededBackend {
public:
    explicit SeededBackend(StoreKind store) : folder_(MakeFolder()) {
        BackendOptions options;
        options.dataDir = folder_;
        options.threads = 16;
        if (store == StoreKind::Postgres) {
            cluster_ = std::make_unique<PostgresCluster>(PostgresCluster::ProgramsFolder());
            options.database = cluster_->FreshDatabase();
        }
        // Seeding needs no disk syncs; the benchmark itself only reads.
        backend_ = std::make_unique<Backend>(
            BackendSetup{.options = options, .cipher = kCipher, .syncEveryCommit = false});
        std::string error;
        if (!backend_->Start(error)) throw std::runtime_error(error);
        Seed(*backend_->Store());
        // What autovacuum would do soon after a bulk load: drop the rows the likes replaced, gather
        // statistics.
        if (cluster_) plimmo::server::detail::PgConnection(options.database).Execute("VACUUM ANALYZE");
        serving_ = std::thread([this] { backend_->Run(); });
    }
    ~SeededBackend() {
        backend_->Stop();
        serving_.join();
        backend_.reset();
        cluster_.reset();
        std::filesystem::remove_all(folder_);
    }

    int Port() const { return backend_->Port(); }
    Storage& Store() { return *backend_->Store(); }
    const std::vector<std::int64_t>& SlimeIds() const { return slimeIds_; }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "plimmo-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    void Seed(Storage& store) {
        std::mt19937 random(7);
        std::vector<DeviceRef> authors, likers;
        for (int a = 0; a < kAuthors; ++a)
            authors.push_back(store.RegisterDevice("author-" + std::to_string(a), "bench", 0));
        for (int l = 0; l < kLikers; ++l)
            likers.push_back(store.RegisterDevice("liker-" + std::to_string(l), "bench", 0));
        for (int s = 0; s < kSlimes; ++s) {
            const DeviceRef& author = authors[s % kAuthors];
            std::string id = "slime-" + std::to_string(s);
            std::string content = R"({"deafult":false,"category":null,"ID":")" + id +
                                  R"(","Type":"Shape","Name":"Blob","Glue":47.5,"Borax":30.0,"Water":8.0,)"
                                  R"("PlimmoColor":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"ShapeName":"Heart",)"
                                  R"("Icon":"/Prev_3.jpg","Background":"Wood","Sprinkle":{"PerSprinkle":[]},)"
                                  R"("Locked":false,"featured":false})";
            std::int64_t slimeId =
                store.SaveOwnSlime(author.deviceRow, {id, content, ""}, 1'767'225'600'000 + s);
            store.SetCommunity(slimeId, author.deviceRow, true);
            slimeIds_.push_back(slimeId);
        }
        // Likes bunch up at the low counts, as they do, so the order has many ties to break.
        std::uniform_int_distribution<int> percent(0, 99);
        for (const DeviceRef& liker : likers)
            for (std::int64_t slimeId : slimeIds_)
                if (percent(random) < 15) store.SetLike(slimeId, liker.userId, true);
    }

    std::filesystem::path folder_;
    std::unique_ptr<PostgresCluster> cluster_;
    std::unique_ptr<Backend> backend_;
    std::thread serving_;
    std::vector<std::int64_t> slimeIds_;
};

// The store's seeded backend, or none (with the reason on `state`) where it cannot be had.
SeededBackend* Seeded(StoreKind store, benchmark::State& state) {
    static std::map<StoreKind, std::unique_ptr<SeededBackend>> backends;
    if (store == StoreKind::Postgres && PostgresCluster::ProgramsFolder().empty()) {
        state.SkipWithError("PostgreSQL is not installed (initdb and postgres under /usr/lib/postgresql)");
        return nullptr;
    }
    std::unique_ptr<SeededBackend>& backend = backends[store];
    if (!backend) backend = std::make_unique<SeededBackend>(store);
    return backend.get();
}

struct ClientResult {
    std::vector<double> latenciesMs;
    int failed = 0;
};

// Collects a reply body.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// One device on one keep-alive connection, through libcurl as the app's HTTP client: asks for pages
// and times each, from sealing the request to opening the reply.
ClientResult RunClient(int port, int index, const std::vector<std::int64_t>& slimeIds) {
    BackendCipher cipher(kCipher);
    std::string deviceId = "liker-" + std::to_string(index);
    std::string deviceKey = BackendCipher::DeviceKey(deviceId);
    std::string url =
        "http://127.0.0.1:" + std::to_string(port) + "/plimmoBackend/v1/slimes/getCommunitySlimes";
    std::string header =
        "deviceid: " + cipher.Seal(R"({"device_id":")" + deviceId + "\"}", kCipher.headerKey);
    curl_slist* headers = curl_slist_append(nullptr, header.c_str());
    headers = curl_slist_append(headers, "User-Agent: Android");
    CURL* curl = curl_easy_init();
    std::string reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    std::mt19937 random(static_cast<unsigned>(index));
    std::uniform_int_distribution<std::size_t> anywhere(0, slimeIds.size() - 1);
    ClientResult result;
    result.latenciesMs.reserve(kPagesPerClient);
    for (int i = 0; i < kPagesPerClient; ++i) {
        std::int64_t page = i % 4 == 0 ? 0 : slimeIds[anywhere(random)];
        auto start = Clock::now();
        std::string body =
            cipher.Seal(R"({"page":)" + std::to_string(page) + R"(,"editors_pick":0})", deviceKey);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        reply.clear();
        CURLcode sent = curl_easy_perform(curl);
        std::optional<std::string> text = sent == CURLE_OK ? cipher.Open(reply, deviceKey) : std::nullopt;
        result.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!text || !text->starts_with(R"({"status":200,)")) ++result.failed;
    }
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    return result;
}

double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0.0;
    std::size_t at =
        std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void BM_CommunityPages(benchmark::State& state, StoreKind store) {
    SeededBackend* seeded = Seeded(store, state);
    if (!seeded) return;
    SeededBackend& backend = *seeded;
    std::vector<double> latencies;
    double seconds = 0.0;
    int failed = 0;
    for (auto _ : state) {
        std::vector<ClientResult> results(kClients);
        auto start = Clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c)
            clients.emplace_back([&, c] { results[c] = RunClient(backend.Port(), c, backend.SlimeIds()); });
        for (std::thread& client : clients)
            client.join();
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        for (ClientResult& result : results) {
            latencies.insert(latencies.end(), result.latenciesMs.begin(), result.latenciesMs.end());
            failed += result.failed;
        }
    }
    state.counters["pages_per_s"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["failed"] = failed;
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
}

// The store's share of a page: the anchor's look-up and the seek for the next six, on one thread.
void BM_StorePage(benchmark::State& state, StoreKind store) {
    SeededBackend* seeded = Seeded(store, state);
    if (!seeded) return;
    SeededBackend& backend = *seeded;
    std::mt19937 random(3);
    std::uniform_int_distribution<std::size_t> anywhere(0, backend.SlimeIds().size() - 1);
    for (auto _ : state) {
        CommunityPage page = backend.Store().CommunitySlimes(
            {.afterSlimeId = backend.SlimeIds()[anywhere(random)], .askingUser = 101});
        benchmark::DoNotOptimize(page);
    }
}

BENCHMARK_CAPTURE(BM_StorePage, sqlite, StoreKind::Sqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CommunityPages, sqlite, StoreKind::Sqlite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_StorePage, postgresql, StoreKind::Postgres)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CommunityPages, postgresql, StoreKind::Postgres)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
