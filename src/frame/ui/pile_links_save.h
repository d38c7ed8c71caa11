#pragma once
// What a save of the project writes beside its file and its database: the side files of the
// piles whose links an earlier database numbered, written again with the database's numbers
// (LiensPieux, project/pile_links.h).
class QWidget;

namespace gelva {

// Run once the project and its database are written; a side file that cannot be written is
// reported (and written at the next save).
void ecritLiensPieux(QWidget* parent);

}  // namespace gelva
