#pragma once
// The identity of this installation: a random id of 32 lowercase hex digits, made the first time it
// is asked for and kept in its own file ("device-id") in the data folder. Erasing the key-value store
// leaves it alone, so the backend keeps seeing the same device; only deleting that file makes a new id.
//
//   std::string id = engine::DeviceId::LoadOrCreate(dataFolder);
//   std::string name = engine::DeviceId::DeviceName();   // the host name
//
// Stateless: every function is static.

#include "engine/files/DataFolder.h"

#include <string>
#include <string_view>

namespace engine {

class DeviceId {
public:
    static constexpr std::string_view FileName = "device-id";

    // The kept id, or a new one written to the folder. A file that holds anything but an id is
    // replaced (one log line). When the new id cannot be written it is still answered, for this run.
    static std::string LoadOrCreate(DataFolder& folder);
    // 32 characters of 0-9 and a-f.
    static bool IsWellFormed(std::string_view id);
    // The host name; "unknown" when the system gives none.
    static std::string DeviceName();
};

} // namespace engine
