#pragma once
// The two analytics services of the app, reached as one World service: `events` (standard and named
// events with typed parameters) and `product` (product analytics: events with a property map, flush).
// Either may be null (no service configured): callers then send nothing.

#include "engine/services/Analytics.h"

#include <memory>

namespace engine {

struct AnalyticsServices {
    std::shared_ptr<Analytics> events;
    std::shared_ptr<Analytics> product;
};

} // namespace engine
