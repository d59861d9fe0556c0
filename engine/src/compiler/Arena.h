// One block of memory for a formula's tree and program: filled from its start, emptied all at
// once, kept for the next compile when it is large enough, released with its owner. What it
// holds needs no destructor.
#ifndef FORMIX_ARENA_H
#define FORMIX_ARENA_H

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace formix {

class Arena {
  public:
    constexpr Arena() = default;
    Arena(const Arena &) = delete;
    Arena &operator=(const Arena &) = delete;

    // Empties the arena and makes room for at least bytes, with one allocation at most. False,
    // with no room left, when memory cannot hold them.
    bool Reset(size_t bytes) noexcept {
        used_ = 0;
        if (bytes <= capacity_) {
            return true;
        }
        block_.reset();
        capacity_ = 0;
        block_.reset(new (std::nothrow) std::byte[bytes]);
        if (block_ == nullptr) {
            return false;
        }
        capacity_ = bytes;
        return true;
    }

    // Room for count objects of type T, not yet made; none when the arena is full.
    template <class T> T *Room(size_t count) noexcept {
        static_assert(std::is_trivially_destructible_v<T>, "the arena destroys nothing");
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        const size_t start = (used_ + alignof(T) - 1) & ~(alignof(T) - 1);
        if (start > capacity_ || count > (capacity_ - start) / sizeof(T)) {
            return nullptr;
        }
        used_ = start + count * sizeof(T);
        return reinterpret_cast<T *>(block_.get() + start);
    }

    // A new T made from arguments; none when the arena is full.
    template <class T, class... Arguments> T *New(Arguments &&...arguments) noexcept {
        T *room = Room<T>(1);
        return room != nullptr ? new (room) T(std::forward<Arguments>(arguments)...) : nullptr;
    }

  private:
    std::unique_ptr<std::byte[]> block_;
    size_t capacity_ = 0;
    size_t used_ = 0;
};

} // namespace formix

#endif
