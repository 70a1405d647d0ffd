#pragma once
// PlimmoModel: the empty base of the two models, RModel (the app's data) and WModel (the scene's).
// Both sit on the root's model object, where PlimmoApp::GetModel<T>() finds them.

#include "core/PlimmoElement.h"

namespace plimmo {

class PlimmoModel : public PlimmoElement {};

} // namespace plimmo
