// The roles under which assistive technologies see the program's windows: the main window and
// the help window as application windows (a frame over AT-SPI), not as a plain filler, which is
// what a top-level QWidget would be; the About box is a dialog by its class already.
#ifndef ZOLTE_WINDOWROLES_H
#define ZOLTE_WINDOWROLES_H

// Installs the roles once for the whole program; later calls do nothing.
void InstallWindowRoles();

#endif
