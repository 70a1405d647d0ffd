/*
 * Lists the registered paths in sorted order, because the unordered map yields them in no
 * dependable order.
 */
#include "server/EndpointTable.h"

#include <algorithm>

namespace plimmo::server {

std::vector<std::string> EndpointTable::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, endpoint] : endpoints_)
        paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace plimmo::server
