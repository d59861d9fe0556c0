// The French help of the tool and of each of its commands.
#ifndef ZOLTE_OUTILS_HELPTEXTS_H
#define ZOLTE_OUTILS_HELPTEXTS_H

extern const char *const kToolHelp;
extern const char *const kVerifyHelp;
extern const char *const kPupilHelp;
extern const char *const kCreatePupilHelp;
extern const char *const kImportPupilsHelp;
extern const char *const kRenamePupilHelp;
extern const char *const kArchivePupilsHelp;
extern const char *const kRestorePupilsHelp;
extern const char *const kListPupilsHelp;
extern const char *const kResultsHelp;
extern const char *const kAnalyseHelp;

#endif
