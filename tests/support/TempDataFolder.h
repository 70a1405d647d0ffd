#pragma once
// A data folder of its own for one test: a fresh, empty folder under the system's temporary folder,
// removed with everything in it when the helper ends.
//
//   engine::test::TempDataFolder temp;
//   temp.Folder().WriteText("device-id", "...");
//   // temp.Path() is the folder's absolute path
//
// The test owns it; anything that keeps the DataFolder must end before it does.

#include "engine/files/DataFolder.h"

#include <filesystem>

namespace engine::test {

class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    DataFolder& Folder() { return folder_; }

private:
    std::filesystem::path path_;
    DataFolder folder_;
};

} // namespace engine::test
