// Environment variables set or removed for the life of the object; the values they had before
// are put back when it goes, so that no test leaves its environment to the next.
#ifndef ZOLTE_TESTS_SCOPEDENVIRONMENT_H
#define ZOLTE_TESTS_SCOPEDENVIRONMENT_H

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolte::test {

class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
            if (saved->second) {
                setenv(saved->first.c_str(), saved->second->c_str(), 1);
            } else {
                unsetenv(saved->first.c_str());
            }
        }
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

    void Set(const std::string &name, const std::string &value) {
        Remember(name);
        setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string &name) {
        Remember(name);
        unsetenv(name.c_str());
    }

  private:
    // The first value seen is the one to put back.
    void Remember(const std::string &name) {
        for (const auto &saved : saved_) {
            if (saved.first == name) {
                return;
            }
        }
        const char *value = std::getenv(name.c_str());
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace zolte::test

#endif
