/*
 * Judges a database address by parsing it with libpq and looking at the values that decide how the
 * connection is made. ParsedAddress yields what the address itself sets, ValueOf adds the
 * environment as fallback, and AllHostsLocal decides whether TLS with full verification is
 * required.
 */
#include "server/DatabaseAddress.h"

#include "server/BackendOptions.h"

#include <libpq-fe.h>
#include <map>
#include <memory>

namespace plimmo::server {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The keywords the address sets; none when it does not parse.
std::optional<Values> ParsedAddress(std::string_view conninfo) {
    // libpq allocates the error text, which has to go back through PQfreemem; the option array is
    // freed by the unique_ptr.
    char* error = nullptr;
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(std::string(conninfo).c_str(), &error), PQconninfoFree);
    if (error) PQfreemem(error);
    if (!options) return std::nullopt;
    Values values;
    // The array ends at a null keyword. An empty value counts as not set, so "host=" still lets
    // PGHOST decide.
    for (PQconninfoOption* o = options.get(); o->keyword; ++o)
        if (o->val && *o->val) values[o->keyword] = o->val;
    return values;
}

std::string ValueOf(const Values& values, std::string_view keyword, std::string_view variable,
                    const engine::Environment& env) {
    auto found = values.find(keyword);
    if (found != values.end()) return found->second;
    return env.GetNonEmpty(variable).value_or("");
}

// A host list entry on this machine: a socket folder, or a loopback name or address.
bool IsLocalHost(std::string_view host) {
    return host.empty() || host.front() == '/' || host.front() == '@' || IsLoopbackHost(host);
}

bool AllHostsLocal(std::string_view hosts) {
    std::size_t start = 0;
    while (true) {
        std::size_t comma = hosts.find(',', start);
        if (!IsLocalHost(hosts.substr(start, comma - start))) return false;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

} // namespace

std::string DatabaseAddressProblem(std::string_view conninfo, const engine::Environment& env) {
    std::optional<Values> values = ParsedAddress(conninfo);
    if (!values) return "the database address does not parse";
    if (values->contains("password"))
        return "the database address carries a password: put it in the password file (PGPASSFILE) instead";
    // Both lists must be local, since hostaddr can name a remote machine while host is empty or a
    // loopback name.
    bool local = AllHostsLocal(ValueOf(*values, "host", "PGHOST", env)) &&
                 AllHostsLocal(ValueOf(*values, "hostaddr", "PGHOSTADDR", env));
    if (!local && ValueOf(*values, "sslmode", "PGSSLMODE", env) != "verify-full")
        return "a database beyond this machine needs sslmode=verify-full in its address";
    return {};
}

} // namespace plimmo::server
