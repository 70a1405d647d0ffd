#pragma once
// Every endpoint of the backend protocol, grouped by what they serve. Each Add function puts its
// group's paths into the table; the handlers keep a reference to the services.

#include "server/BackendServices.h"
#include "server/EndpointTable.h"

namespace plimmo::server {

using ServiceHandler = ReplyRecord (*)(BackendServices&, const BackendRequest&);
// An endpoint whose handler gets the services with each request.
Endpoint ServiceEndpoint(BackendServices& services, ServiceHandler handler,
                         BodyShape shape = BodyShape::Object);

// Registration, the local-push schedule, push ids, and the invitation and presence paths that the
// chat service carries instead.
void AddDeviceEndpoints(EndpointTable& table, BackendServices& services);
// Featured items, categories, own slimes and their pictures.
void AddSlimeEndpoints(EndpointTable& table, BackendServices& services);
// Sharing to the community, likes and the community pages.
void AddCommunityEndpoints(EndpointTable& table, BackendServices& services);
// Names, sign-in, the daily reward and the shared link.
void AddUserEndpoints(EndpointTable& table, BackendServices& services);
// Ratings and usage statistics.
void AddFeedbackEndpoints(EndpointTable& table, BackendServices& services);

// All of the above.
EndpointTable MakeBackendEndpoints(BackendServices& services);

} // namespace plimmo::server
