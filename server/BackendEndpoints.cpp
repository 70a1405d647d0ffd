/*
 * Builds the endpoint table by letting each group add its paths, and adapts plain handler
 * functions to it.
 */
#include "server/BackendEndpoints.h"

namespace plimmo::server {

Endpoint ServiceEndpoint(BackendServices& services, ServiceHandler handler, BodyShape shape) {
    // Captures the services by reference, so they must outlive each table holding this endpoint.
    return {.shape = shape,
            .handler = [&services, handler](const BackendRequest& r) { return handler(services, r); }};
}

EndpointTable MakeBackendEndpoints(BackendServices& services) {
    EndpointTable table;
    AddDeviceEndpoints(table, services);
    AddSlimeEndpoints(table, services);
    AddCommunityEndpoints(table, services);
    AddUserEndpoints(table, services);
    AddFeedbackEndpoints(table, services);
    return table;
}

} // namespace plimmo::server
