// Where each program remembers its zoom in the user's settings. The two programs keep theirs
// apart, so that a teacher who zooms the teacher's window on a pupil's account leaves the
// pupil's zoom in the player as it was.
#ifndef ZOLTE_ZOOMKEYS_H
#define ZOLTE_ZOOMKEYS_H

inline constexpr char kPlayerZoomKey[] = "zoom";
inline constexpr char kTeacherZoomKey[] = "maitre/zoom";

#endif
