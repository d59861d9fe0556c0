/* A C client of the library: one formula through a round of definitions, compiles,
 * evaluations and message fetches. Each call's outcome goes to standard output, one line a
 * step, as "step: outcome". */
#include "formix.h"

#include <stdio.h>

static void PrintEval(const char *step, FormulaHandle handle) {
    Real6 value;
    FormixBool error = 2;
    EVAL(handle, &value, &error);
    printf("%s: %.40Lg %s\n", step, FormixToLongDouble(value), error == 0 ? "ok" : "error");
}

static void PrintValid(const char *step, FormulaHandle handle) {
    printf("%s: %s\n", step, ISVALID(handle) ? "valid" : "invalid");
}

static void PrintMessage(const char *step, FormulaHandle handle) {
    CountedString message = GETERRORMSG(handle);
    printf("%s: [%.*s]\n", step, (int)message.length, message.text);
}

int main(void) {
    FormulaHandle h = CREATEFORMULE();
    CountedString rep = FormixString("rep");
    CountedString REP = FormixString("REP");
    CountedString sound = FormixString("2 * rep + 1");
    CountedString unclosed = FormixString("2 * (3");
    Real6 zero = {{0, 0, 0, 0, 0, 0}};
    Real6 five = {{0x83, 0, 0, 0, 0, 0x20}}; /* 2^2 * 1.25 */

    printf("create: %d\n", h);
    DEFVAR(h, &rep, zero);
    COMPILE(h, &sound);
    PrintValid("valid after compile", h);
    PrintEval("first evaluation", h);
    DEFVAR(h, &REP, five);
    PrintEval("evaluation after defining REP", h);
    COMPILE(h, &unclosed);
    PrintValid("valid after failed compile", h);
    PrintMessage("first message", h);
    PrintMessage("second message", h);
    PrintValid("valid after fetch", h);
    DESTROYFORMUL(&h);
    printf("handle after destroy: %d\n", h);
    PrintValid("valid after destroy", 1);
    PrintMessage("message after destroy", 1);
    return 0;
}
