#pragma once
// The width a list box needs to show its widest entry whole in its field: list boxes placed by
// hand, or by a layout that measured them before their entries came, are widened by it.
class QComboBox;

namespace gelva {

// The width the box needs for its widest entry, whatever its width now.
int entriesWidth(const QComboBox* box);
// Pixels the box lacks for its widest entry; 0 when it has them.
int entriesShortfall(const QComboBox* box);

// A box placed by hand widened by what it lacks: the controls of its column (same left, same
// width) widened with it, every control standing right of it moved along. The window's size is
// then its caller's to set again.
void widenPlacedBox(QComboBox* box);

}  // namespace gelva
