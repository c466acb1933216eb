/*
 * Makes a folder of a unique name for a test and deletes it with all its contents.
 */
#include "support/scratch_folder.h"

#include <cstdlib>

namespace oncoming {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "oncoming-test-XXXXXX";
    // mkdtemp writes the final name into the pattern itself.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Takes the error so that the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace oncoming
