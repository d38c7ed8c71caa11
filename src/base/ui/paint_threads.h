#pragma once
// How many threads the painting of windows takes.

namespace gelva {

// Qt's raster painting cuts a large fill (a window's background, a tab's frame) into pieces
// and hands them to the application's global thread pool, waiting for all of them. Waking a
// thread for each piece costs more than the filling itself, and every window paints several
// such fills: one helper thread, kept alive, takes the pieces instead of one per processor.
// The program runs no other work on that pool. Call it once, after the application is made.
void paintWithOneHelperThread();

}  // namespace gelva
