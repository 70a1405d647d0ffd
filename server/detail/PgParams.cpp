/*
 * Turns each value into bytes this object owns; Push appends to all four containers together, so
 * index 0 in each describes $1.
 */
#include "server/detail/PgParams.h"

namespace plimmo::server::detail {

namespace {
constexpr int kTextFormat = 0;
constexpr int kBinaryFormat = 1;
} // namespace

PgParams& PgParams::Add(std::int64_t value) {
    return Push(std::to_string(value), kTextFormat);
}

PgParams& PgParams::Add(std::string_view text) {
    return Push(std::string(text), kTextFormat);
}

PgParams& PgParams::AddBool(bool value) {
    return Push(value ? "t" : "f", kTextFormat);
}

PgParams& PgParams::AddBytes(std::string_view bytes) {
    return Push(std::string(bytes), kBinaryFormat);
}

PgParams& PgParams::Push(std::string value, int format) {
    const std::string& held = held_.emplace_back(std::move(value));
    // Taken from the held string, not from `value`: a short string keeps its characters inside
    // itself, so a pointer into the argument would dangle.
    values_.push_back(held.data());
    lengths_.push_back(static_cast<int>(held.size()));
    formats_.push_back(format);
    return *this;
}

} // namespace plimmo::server::detail
