/*
 * Turns the cells of a libpq result into C++ values, throwing StorageError when a number or a
 * picture cannot be read.
 */
#include "server/detail/PgResult.h"

#include "server/Storage.h"

#include <charconv>
#include <cstring>

namespace plimmo::server::detail {

namespace {

std::int64_t NumberOf(const char* text) {
    std::int64_t value = 0;
    const char* end = text + std::strlen(text);
    auto [stop, error] = std::from_chars(text, end, value);
    // The whole text must be a number: "12a" stops early and an empty text fails. libpq gives a
    // null cell as empty text, so Int throws on null.
    if (error != std::errc() || stop != end) throw StorageError("store: a number column held no number");
    return value;
}

} // namespace

std::int64_t PgResult::Changed() const {
    const char* count = PQcmdTuples(result_);
    // libpq gives an empty text for commands that count no rows, such as CREATE TABLE.
    return *count == '\0' ? 0 : NumberOf(count);
}

std::int64_t PgResult::Int(int row, int column) const {
    return NumberOf(PQgetvalue(result_, row, column));
}

bool PgResult::Bool(int row, int column) const {
    return PQgetvalue(result_, row, column)[0] == 't';
}

std::string PgResult::Text(int row, int column) const {
    return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::string PgResult::Bytes(int row, int column) const {
    // Null becomes empty bytes, the same as an empty picture.
    if (PQgetisnull(result_, row, column)) return {};
    std::size_t length = 0;
    unsigned char* bytes =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(result_, row, column)), &length);
    if (!bytes) throw StorageError("store: a picture did not decode");
    // The decoded buffer is libpq's allocation, so it is copied by length, as it may contain zero
    // bytes, and then handed back with PQfreemem.
    std::string out(reinterpret_cast<const char*>(bytes), length);
    PQfreemem(bytes);
    return out;
}

} // namespace plimmo::server::detail
