#pragma once
// The id of a slime created on this device: the id counter, the shape name, the glue value and the
// local date and time joined by '-', every '/' and ':' then turned into '-', so that the id can name
// the slime's picture file:
//   CreatedPlimmoId::Make(7, "Star", 47.5f, 3/4/2027 9:05:00 AM)  ->  "7-Star-47.5-3-4-2027 9-05-00 AM"
// The glue is written with at most seven significant digits (30, 47.5, 33.33333), the date and time in
// the app's fixed culture, so the same slime gets the same id on every machine.

#include "engine/time/DateTime.h"

#include <string>

namespace plimmo {

class CreatedPlimmoId {
public:
    static std::string Make(int counter, const std::string& shapeName, float glue,
                            const engine::DateTime& localNow);
};

} // namespace plimmo
