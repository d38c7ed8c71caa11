#pragma once
// Shows a window as a child of the main window, or on its own when there is none (the tests);
// either way the session registers it by its name. A small dialog is never a child: it stands
// above the main window, so a maximised child neither swallows it nor is swallowed by it.
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace gelva {

// True when the window went into the main window.
bool showChild(QWidget* window, QPoint position = {}, bool fixedSize = true);

// A control that may be narrowed so that its window fits its room carries the property
// kNarrowable (true); growToLayout lowers its least width and leaves it in kNarrowedTo.
inline constexpr const char* kNarrowable = "gelvaNarrowable";
inline constexpr const char* kNarrowedTo = "gelvaNarrowedTo";

// What the desktop draws around a window of its own (title bar, borders): what it drew, once
// it has framed the window; before, or on a desktop that draws nothing, what it will draw at
// the most likely, so that a window placed before it is framed keeps its title bar on screen.
QMargins decorationOf(const QWidget* window);

// The rectangle the frame of the window holding `window` takes, in global coordinates: its
// frame in the main window, or the window with what the desktop draws around it.
QRect frameRect(const QWidget* window);

// The room of a window, in global coordinates: the main window's client area for a window in
// it, the screen's available area for one on its own.
QRect roomOf(const QWidget* window);

// Grows a window (its frame in the main window, or the window itself) to what its layout needs
// at the least, once its captions are in place: controls are never drawn over one another. A
// window of fixed size is let out as far as its layout needs; one that would then be wider than
// its room narrows its narrowable controls to fit; the frame is kept inside its room.
void growToLayout(QWidget* window);

// Gives the frame holding `window` the size `size`, its narrowable controls narrowed where its
// layout needs more, or what the layout then needs at the least when that is still more.
void resizeFrame(QWidget* window, QSize size);

// How many pixels wider the frame (a window's frame in the main window, or a window on its own)
// must be for its title to show whole beside the title bar's buttons; 0 or less when it does.
int titleShortfall(const QWidget* frame);

// Shows a dialog as a top-level window over the main window, at `position` in the main
// window's client area, with a title and a close box only; not modal.
void showDialog(QWidget* dialog, QPoint position = {});

// Shows a loaded window again, above the others and active.
void bringForward(QWidget* window);

// Moves `window` (its frame) so that its top left corner stands at `global`, or as near as its
// room lets it.
void placeFrame(QWidget* window, QPoint global);

// Moves `window` (its frame) so that it stands centred over the window holding `caller` (over
// the client area when that is the main window), inside its own room: for a dialog of its own,
// the main window's client area when it fits there, else the screen.
void centreOver(QWidget* window, const QWidget* caller);

}  // namespace gelva
