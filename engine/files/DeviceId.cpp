/*
 * Makes, keeps and checks the random id of the installation: LoadOrCreate answers the stored id
 * when it is well formed and otherwise writes a fresh one.
 */
#include "engine/files/DeviceId.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <climits>
#include <random>
#include <unistd.h>

namespace engine {

namespace {

std::string NewId() {
    static constexpr char Hex[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    while (id.size() < 32) {
        // Each 32-bit draw gives eight digits, lowest four bits first, so four draws fill the id;
        // 0x1234abcd becomes "dcba4321".
        std::uint32_t bits = device();
        for (int i = 0; i < 8; ++i, bits >>= 4)
            id += Hex[bits & 0xf];
    }
    return id;
}

// Tolerates the line end an editor may have added to the file.
std::string WithoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

} // namespace

std::string DeviceId::LoadOrCreate(DataFolder& folder) {
    if (auto kept = folder.ReadText(FileName)) {
        std::string id = WithoutLineEnd(std::move(*kept));
        if (IsWellFormed(id)) return id;
        Log::Warning("device id: " + folder.PathOf(FileName)->string() + " holds no id; making a new one");
    }
    std::string id = NewId();
    // The result is not needed: Write logs its own failure, and the id is returned either way.
    folder.WriteText(FileName, id);
    return id;
}

bool DeviceId::IsWellFormed(std::string_view id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string DeviceId::DeviceName() {
    char name[HOST_NAME_MAX + 1] = {};
    // One byte is held back, so the zeroed buffer stays terminated even if the name is cut.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "unknown";
    return name;
}

} // namespace engine
