// Work that holds the event loop (the speech engine's start) put off until a window has been
// painted for the first time, so that the pupil sees the window at once.
#ifndef ZOLTE_FIRSTPAINT_H
#define ZOLTE_FIRSTPAINT_H

#include <QWidget>

#include <functional>

// Runs task once, from the event loop, after the window's first paint has reached the screen;
// never if the window is destroyed first.
void RunAfterFirstPaint(QWidget &window, std::function<void()> task);

#endif
