#include "core/PlimmoControllerBase.h"

namespace plimmo {

engine::Event<>& PlimmoControllerBase::OnLanguageChanged() {
    static engine::Event<> event; // lives for the process, like the static delegate it stands for
    return event;
}

} // namespace plimmo
