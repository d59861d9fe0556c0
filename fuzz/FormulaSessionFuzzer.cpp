// A formula session driven by the input: CREATEFORMULE, DESTROYFORMUL, COMPILE, DEFVAR, EVAL,
// ISVALID, GETERRORMSG, MODERADIAN and CALC in any order, with any handles (0, negative, above
// 50, freed, never used) and any texts. The slots are followed beside the library, so that the
// handles it gives and the answers for invalid handles can be checked.
//
// The input is a list of operations: one byte picks the operation, then come its arguments: a
// handle byte (below 0xF0: a number from -4 to 59; else the next two bytes, little-endian), a
// text (a length byte, then the bytes), six bytes of a real, or a flag byte.
#include "CountedText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "formix.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using fuzz::FuzzInput;
using fuzz::Require;

constexpr int kSlots = 50;

// Which slots hold a formula, as the library must see it.
class Slots {
  public:
    bool Valid(FormulaHandle handle) const {
        return handle >= 1 && handle <= kSlots && occupied_[handle];
    }
    // The handle CREATEFORMULE must give: the lowest empty slot, 0 when all are taken.
    FormulaHandle Lowest() const {
        for (FormulaHandle handle = 1; handle <= kSlots; ++handle) {
            if (!occupied_[handle]) {
                return handle;
            }
        }
        return 0;
    }
    void Take(FormulaHandle handle) { occupied_[handle] = true; }
    void Free(FormulaHandle handle) { occupied_[handle] = false; }

  private:
    std::array<bool, kSlots + 1> occupied_{};
};

FormulaHandle ReadHandle(FuzzInput &input) {
    const uint8_t byte = input.Byte();
    if (byte >= 0xF0) {
        return input.Int16();
    }
    return static_cast<FormulaHandle>(byte % 64 - 4);
}

void Create(Slots &slots) {
    const FormulaHandle expected = slots.Lowest();
    const FormulaHandle handle = CREATEFORMULE();
    Require(handle == expected, "CREATEFORMULE takes the lowest empty slot, 0 when none");
    if (handle != 0) {
        slots.Take(handle);
    }
}

void Destroy(Slots &slots, FormulaHandle handle) {
    FormulaHandle variable = handle;
    DESTROYFORMUL(&variable);
    Require(variable == 0, "DESTROYFORMUL sets the handle to 0");
    if (slots.Valid(handle)) {
        slots.Free(handle);
    }
}

void Eval(const Slots &slots, FormulaHandle handle) {
    Real6 value{{0x81, 1, 2, 3, 4, 5}}; // not 0, so that a value left unwritten shows
    FormixBool error = 0xA5;
    EVAL(handle, &value, &error);
    Require(error == 0 || error == 1, "EVAL writes 0 or 1 into its error flag");
    if (!slots.Valid(handle)) {
        Require(fuzz::IsZero(value) && error == 1, "EVAL of an invalid handle gives 0 and fails");
        return;
    }
    Require(error == (ISVALID(handle) == 0 ? 1 : 0),
            "after EVAL, the formula is valid exactly when EVAL did not fail");
}

void IsValid(const Slots &slots, FormulaHandle handle) {
    const FormixBool valid = ISVALID(handle);
    Require(valid == 0 || valid == 1, "ISVALID gives 0 or 1");
    Require(slots.Valid(handle) || valid == 0, "ISVALID of an invalid handle is false");
}

void GetErrorMsg(const Slots &slots, FormulaHandle handle) {
    const std::string message = fuzz::Bytes(GETERRORMSG(handle));
    if (!slots.Valid(handle)) {
        Require(message == "Identificateur de formule incorrect.",
                "GETERRORMSG of an invalid handle names the fault");
        return;
    }
    Require(fuzz::Bytes(GETERRORMSG(handle)).empty(), "GETERRORMSG clears the pending message");
}

void Calc(const std::string &text, bool fetch) {
    const CountedString expr = fuzz::Counted(text);
    FormixBool error = 0xA5;
    CALC(&expr, &error);
    Require(error == 0 || error == 1, "CALC writes 0 or 1 into its error flag");
    if (fetch) {
        Require(GETCALCERRORMSG().length > 0, "GETCALCERRORMSG always has a message");
    }
}

void RunOperation(FuzzInput &input, Slots &slots) {
    switch (input.Byte() % 10) {
    case 0:
        Create(slots);
        break;
    case 1:
        Destroy(slots, ReadHandle(input));
        break;
    case 2: {
        const FormulaHandle handle = ReadHandle(input);
        const CountedString expr = fuzz::Counted(input.Text());
        COMPILE(handle, &expr);
        break;
    }
    case 3: {
        const FormulaHandle handle = ReadHandle(input);
        const CountedString name = fuzz::Counted(input.Text());
        DEFVAR(handle, &name, fuzz::Real6Of(input.Bytes(6)));
        break;
    }
    case 4:
        Eval(slots, ReadHandle(input));
        break;
    case 5:
        IsValid(slots, ReadHandle(input));
        break;
    case 6:
        GetErrorMsg(slots, ReadHandle(input));
        break;
    case 7:
        MODERADIAN(input.Byte());
        break;
    case 8: {
        const bool fetch = (input.Byte() & 1) != 0;
        Calc(input.Text(), fetch);
        break;
    }
    case 9:
        Require(GETCALCERRORMSG().length > 0, "GETCALCERRORMSG always has a message");
        break;
    }
}

// Leaves the library as loaded for the next input: no formula, no pending compile code,
// radians.
void EndSession(Slots &slots) {
    for (FormulaHandle handle = 1; handle <= kSlots; ++handle) {
        Destroy(slots, handle);
    }
    Require(slots.Lowest() == 1, "every slot is free again");
    GETCALCERRORMSG();
    MODERADIAN(1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    Slots slots;
    while (!input.AtEnd()) {
        RunOperation(input, slots);
    }
    EndSession(slots);
    return 0;
}
