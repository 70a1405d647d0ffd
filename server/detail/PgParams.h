#pragma once
// Internal to the PostgreSQL store: the values of one statement, in order ($1, $2, ...). Numbers and
// texts travel as text, pictures as binary; none is ever part of the SQL text.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace plimmo::server::detail {

class PgParams {
public:
    PgParams() = default;
    PgParams(const PgParams&) = delete;
    PgParams& operator=(const PgParams&) = delete;

    PgParams& Add(std::int64_t value);
    PgParams& Add(std::string_view text);
    PgParams& AddBool(bool value);
    PgParams& AddBytes(std::string_view bytes);

    int Count() const { return static_cast<int>(values_.size()); }
    const char* const* Values() const { return values_.data(); }
    const int* Lengths() const { return lengths_.data(); }
    const int* Formats() const { return formats_.data(); }

private:
    PgParams& Push(std::string value, int format);

    // A deque keeps each held value where it is while more are added.
    std::deque<std::string> held_;
    std::vector<const char*> values_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
};

} // namespace plimmo::server::detail
