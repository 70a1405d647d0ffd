#pragma once
// The backend's log lines, from any serving thread. Lines name what failed and where, never a key, a
// body, a token or a device identifier.

#include <string_view>

namespace plimmo::server {

void LogBackendInfo(std::string_view text);
void LogBackendError(std::string_view text);

} // namespace plimmo::server
