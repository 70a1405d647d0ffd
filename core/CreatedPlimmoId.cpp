/*
 * Builds the id by formatting the four parts as text, joining them and then replacing the
 * separators in one pass over the whole string.
 */
#include "core/CreatedPlimmoId.h"

#include "engine/time/Culture.h"

#include <algorithm>

namespace plimmo {

std::string CreatedPlimmoId::Make(int counter, const std::string& shapeName, float glue,
                                  const engine::DateTime& localNow) {
    std::string id = engine::Culture::FormatInt(counter) + "-" + shapeName + "-" +
                     engine::Culture::FormatGeneral(glue, 7) + "-" + engine::Culture::ShortDate(localNow) +
                     " " + engine::Culture::LongTime(localNow);
    // Runs over the shape name too: a shape "A/B" becomes "A-B".
    std::replace_if(
        id.begin(), id.end(), [](char c) { return c == '/' || c == ':'; }, '-');
    return id;
}

} // namespace plimmo
