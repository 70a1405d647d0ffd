/*
 * Makes the folder before the DataFolder over it is built, as path_ is declared first.
 */
#include "tests/support/TempDataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine::test {

namespace {
std::filesystem::path MakeUniqueFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plimmo-data-XXXXXX").string();
    // mkdtemp writes the real name over the X's in pattern.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}
} // namespace

TempDataFolder::TempDataFolder() : path_(MakeUniqueFolder()), folder_(path_) {}

TempDataFolder::~TempDataFolder() {
    // A failed removal lands here instead of throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace engine::test
