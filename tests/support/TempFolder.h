// A folder of its own under the test program's temporary folder for each test, removed
// afterwards, and the whole contents of a file.
#ifndef ZOLTE_TESTS_TEMPFOLDER_H
#define ZOLTE_TESTS_TEMPFOLDER_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace zolte::test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = testing::TempDir() + "zolte-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder under " + testing::TempDir());
        }
        path_ = std::filesystem::path(pattern).lexically_normal();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // The folder's path with its final '/', as a data folder is given.
    std::string Path() const { return path_.string() + "/"; }

    // The path of a file of the folder.
    std::string File(const std::string &name) const { return (path_ / name).string(); }

    // Writes the bytes into a file of the folder (making its folders) and returns its path.
    std::string Write(const std::string &name, const std::string &bytes) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.good()) {
            throw std::runtime_error("cannot write " + file.string());
        }
        return file.string();
    }

  private:
    std::filesystem::path path_;
};

// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace zolte::test

#endif
