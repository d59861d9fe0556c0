// The calculator's help text, in French.
#ifndef FORMIX_CLI_HELP_H
#define FORMIX_CLI_HELP_H

extern const char *const kHelpText;

#endif
