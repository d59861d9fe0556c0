// A folder of the process's own under the system's temporary folder, made on first use and
// removed when the process ends normally, for the files that a fuzz target hands to the code.
#ifndef ZOLTE_FUZZ_SCRATCHFOLDER_H
#define ZOLTE_FUZZ_SCRATCHFOLDER_H

#include "FuzzCheck.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

class ScratchFolder {
  public:
    static const ScratchFolder &Get() {
        static const ScratchFolder folder;
        return folder;
    }

    // The folder's path with its final '/'.
    std::string Path() const { return path_.string() + "/"; }

    // Writes the bytes as the whole content of the named file and returns its path.
    std::string Write(const std::string &name, const std::string &bytes) const {
        const std::string path = Path() + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        Require(out.good(), "the scratch file can be written");
        return path;
    }

    std::string Read(const std::string &name) const {
        std::ifstream in(Path() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zolte-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path_;
};

} // namespace fuzz

#endif
