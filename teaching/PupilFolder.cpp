/*
 * Tests a path without throwing; a failed lookup counts as no folder.
 */
#include "PupilFolder.h"

#include <filesystem>
#include <system_error>

bool IsFolder(const std::string &path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}
