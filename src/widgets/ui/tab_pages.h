#pragma once
// The pages of a module window's tab control, one per caption, each laid out top to bottom.
#include <span>
#include <vector>

class QTabWidget;
class QVBoxLayout;

namespace gelva {

// Adds a page for each caption (UTF-8) to `tabs`, in order; returns the pages' layouts.
std::vector<QVBoxLayout*> addTabPages(QTabWidget* tabs, std::span<const char* const> captions);

}  // namespace gelva
