#pragma once
// Where a module window sends the user after its grid checks refused an entry.
#include <QString>
#include <functional>
#include <optional>

#include "widgets/valeur_saisie.h"

class QTabWidget;
class QTableWidget;
class QWidget;

namespace gelva {

// Puts `grid`'s current cell on the faulty one when the checks found one.
void placeOnFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute);

// Focuses `grid`, its current cell on the faulty one when the checks found one: the next key
// typed goes there and starts the cell anew.
void focusFaultyCell(QTableWidget* grid, const std::optional<FauteCellule>& faute);

// The grid as the user knows it: the caption of the label given it as buddy, else of the frame
// around it, else of its tab, each after the name of the window that holds edits (a module
// window names its module); else the title of its window.
QString gridName(const QTableWidget* grid);

// The message of a fault the checks found in `grid`: values in a record the count leaves out are
// told with the grid's name and the record's number.
MessageSaisie gridFaultMessage(const QTableWidget* grid, const FauteCellule& faute);

// A grid fault that a window's Valider found, shown where the user mends it: the faulty cell's
// message (the grid's own, `gridMessage`, when no cell is named), then the grid's tab selected and
// the grid focused on the cell. Where the tab may be hidden, `showTab` shows it before it is
// selected.
void showGridFault(QWidget* window, QTabWidget* tabs, int tab, QTableWidget* grid,
                   const std::optional<FauteCellule>& faute, const MessageSaisie& gridMessage,
                   const std::function<void()>& showTab = {});

// The keys to where a refused value is mended, in `window`: every tab page holding the control
// made current, then the field focused with its text selected, or the grid on the cell. The
// keys typed next mend it, not the button that asked for the check. False (nothing moved) when
// the window has no such control or shows none there.
bool goToFault(QWidget* window, const LieuSaisie& lieu);

// A refusal of the range checks: each message once in one box, then the keys where the first
// fault is mended.
void showRangeFaults(QWidget* window, const ResultatSaisie& r);

}  // namespace gelva
