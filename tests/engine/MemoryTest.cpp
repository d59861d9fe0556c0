// Memory that cannot be had: every allocation of an export is made to fail in turn, and the
// export must fail as decided (a compile with "Mémoire insuffisante.", no formula, a dropped
// name) and leak nothing. Evaluating allocates nothing at all.
#include "TestValues.h"
#include "formix.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

// Allocations that may still succeed before the next one fails; negative: no limit.
long allowance = -1;
long allocations = 0;

void *Allocate(std::size_t size) {
    if (allowance == 0) {
        throw std::bad_alloc();
    }
    if (allowance > 0) {
        --allowance;
    }
    ++allocations;
    void *block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void *AllocateOrNull(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

// Lets `allowed` allocations succeed while it lives, and fails the ones after them.
class Scarcity {
  public:
    explicit Scarcity(long allowed) { allowance = allowed; }
    ~Scarcity() { allowance = -1; }
};

} // namespace

void *operator new(std::size_t size) {
    return Allocate(size);
}
void *operator new[](std::size_t size) {
    return Allocate(size);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return AllocateOrNull(size);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
    return AllocateOrNull(size);
}
void operator delete(void *block) noexcept {
    std::free(block);
}
void operator delete[](void *block) noexcept {
    std::free(block);
}
void operator delete(void *block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void *block, std::size_t) noexcept {
    std::free(block);
}

namespace formix_test {
namespace {

constexpr const char *kOutOfMemory = "Mémoire insuffisante.";
// Enough allocations for any of the calls below.
constexpr long kEnough = 1000;

const char *const kFormulas[] = {"SIN(X)+2*(3-PI)²", "-(1/X)^3^2", "HASARD(X)*ARGTH(0.5)",
                                 "2X(X+1)-LN(0)"};

TEST(OutOfMemory, FailsTheCompile) {
    for (const char *formula : kFormulas) {
        SCOPED_TRACE(formula);
        FormulaHandle h = CREATEFORMULE();
        const CountedString name = Text("X");
        DEFVAR(h, &name, ExactReal6(2));
        const CountedString text = Text(formula);
        long allowed = 0;
        for (; allowed < kEnough; ++allowed) {
            {
                const Scarcity scarcity(allowed);
                COMPILE(h, &text);
            }
            if (ISVALID(h) != 0) {
                break;
            }
            EXPECT_EQ(Shown(GETERRORMSG(h)), kOutOfMemory) << allowed << " allocations";
            EXPECT_EQ(ISVALID(h), 0);
        }
        EXPECT_GT(allowed, 0) << "the compile allocates";
        EXPECT_LT(allowed, kEnough);
        DESTROYFORMUL(&h);
    }
}

TEST(OutOfMemory, FailsTheCalc) {
    for (const char *formula : {"2*PI+1", "SIN(1)²", "(((1)))"}) {
        SCOPED_TRACE(formula);
        const CountedString text = Text(formula);
        long allowed = 0;
        for (; allowed < kEnough; ++allowed) {
            FormixBool error = 2;
            {
                const Scarcity scarcity(allowed);
                CALC(&text, &error);
            }
            if (error == 0) {
                break;
            }
            EXPECT_EQ(error, 1);
            EXPECT_EQ(Shown(GETCALCERRORMSG()), kOutOfMemory) << allowed << " allocations";
        }
        EXPECT_LT(allowed, kEnough);
    }
}

TEST(OutOfMemory, CreatesNoFormula) {
    long allowed = 0;
    for (; allowed < kEnough; ++allowed) {
        FormulaHandle h;
        {
            const Scarcity scarcity(allowed);
            h = CREATEFORMULE();
        }
        if (h != 0) {
            EXPECT_EQ(h, 1) << "failed attempts leave every slot empty";
            DESTROYFORMUL(&h);
            break;
        }
    }
    EXPECT_GT(allowed, 4) << "the formula, its table, the block of its 23 names, their index";
    EXPECT_LT(allowed, kEnough);
}

// Names are made in blocks: the first names fit the room left in the formula's first block,
// and the name that needs more memory than can be had is dropped, as are those after it.
TEST(OutOfMemory, DropsTheName) {
    constexpr int kNames = 200; // more than the first block's room
    FormulaHandle h = CREATEFORMULE();
    {
        const Scarcity scarcity(0);
        for (int n = 0; n < kNames; ++n) {
            const CountedString name = Text("N" + std::to_string(n));
            DEFVAR(h, &name, ExactReal6(n));
        }
    }
    const CountedString first = Text("N0");
    COMPILE(h, &first);
    EXPECT_EQ(ISVALID(h), 1) << "the first block had room for it";
    const CountedString lastName = Text("N" + std::to_string(kNames - 1));
    COMPILE(h, &lastName);
    EXPECT_EQ(Shown(GETERRORMSG(h)), "Mot inconnu.");
    DEFVAR(h, &lastName, ExactReal6(2));
    COMPILE(h, &lastName);
    EXPECT_EQ(ISVALID(h), 1);
    DESTROYFORMUL(&h);
}

TEST(Evaluation, AllocatesNothing) {
    FormulaHandle h = CREATEFORMULE();
    const CountedString name = Text("X");
    DEFVAR(h, &name, ExactReal6(2));
    for (const char *formula : kFormulas) {
        SCOPED_TRACE(formula);
        const CountedString text = Text(formula);
        COMPILE(h, &text);
        const long before = allocations;
        Real6 value;
        FormixBool error;
        EVAL(h, &value, &error);
        EVAL(h, &value, &error);
        EXPECT_EQ(allocations, before);
        GETERRORMSG(h);
    }
    DESTROYFORMUL(&h);
}

} // namespace
} // namespace formix_test
