#pragma once

#include <QString>

// Work that may keep the window busy for a while (building or loading a big
// paper, grading, printing, copying the data file). Past half a second the
// mouse pointer shows that the program is busy; past two seconds a progress
// dialog says what is happening, and the window keeps repainting. Scopes nest:
// the outermost one speaks for all of them.
//
// Waits that run a local event loop need nothing more. Work that runs on this
// thread without returning to the event loop calls Tick() now and then.
class TLongWork final {
public:
    explicit TLongWork(const QString& what);
    ~TLongWork();
    TLongWork(const TLongWork&) = delete;
    TLongWork& operator=(const TLongWork&) = delete;

    // Shows the busy pointer or the dialog when they are due and lets the
    // window repaint. Cheap enough to call for every row of a long loop.
    static void Tick();
};

// The delays before the busy pointer and the dialog (milliseconds); tests
// shorten them. Negative values restore the defaults.
void SetLongWorkDelays(int busyMs, int dialogMs);
