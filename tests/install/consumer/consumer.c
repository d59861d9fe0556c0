/* A program of another project that uses the installed library: one calculation, its text. */
#include <formix.h>
#include <stdio.h>

int main(void) {
    CountedString expression = FormixString("RAC(16)+1");
    FormixBool error = 1;
    Real6 value = CALC(&expression, &error);
    CountedString text = FORMATEREAL(value, 8);
    printf("%.*s %d\n", (int)text.length, text.text, (int)error);
    return error ? 1 : 0;
}
