#pragma once
// The backend requests that start-up makes, handed to the request runner and not waited for:
// registering the device, asking for the local-push schedule, asking for the featured items.
// The backend client implements it as a component on the root's object; without one, start-up
// makes no requests.

namespace plimmo {

class StartupRequests {
public:
    virtual ~StartupRequests() = default;
    virtual void InitDevice() = 0;
    virtual void GetLocalPush() = 0;
    virtual void GetFeaturedItems() = 0;
};

} // namespace plimmo
