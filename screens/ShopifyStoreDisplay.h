#pragma once
// ShopifyStoreDisplay: an empty store view of the main scene, which the screens only hide. A view on
// its scene object, owned by it.

#include "core/PlimmoView.h"

namespace plimmo {

class ShopifyStoreDisplay : public PlimmoView {};

} // namespace plimmo
