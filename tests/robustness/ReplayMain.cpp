// Replays inputs through a fuzz target without libFuzzer: every file of the folders named on
// the command line (or the files named there), in name order. Each input is named before it
// runs, so that a failed property, which aborts, shows which input failed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

namespace fs = std::filesystem;

// The inputs of one argument; a missing folder holds none, which is said.
std::vector<fs::path> InputsOf(const fs::path &argument) {
    std::vector<fs::path> inputs;
    if (fs::is_directory(argument)) {
        for (const fs::directory_entry &entry : fs::directory_iterator(argument)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
    } else if (fs::is_regular_file(argument)) {
        inputs.push_back(argument);
    } else {
        std::printf("no inputs in %s: it does not exist\n", argument.c_str());
    }
    return inputs;
}

std::string ReadBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int main(int argc, char **argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::vector<fs::path> more = InputsOf(argv[i]);
        std::sort(more.begin(), more.end());
        inputs.insert(inputs.end(), more.begin(), more.end());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "nothing to replay\n");
        return 1;
    }
    for (const fs::path &input : inputs) {
        std::printf("replaying %s\n", input.c_str());
        std::fflush(stdout);
        const std::string bytes = ReadBytes(input);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
