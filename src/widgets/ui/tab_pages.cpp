/*
 * Adds one page per caption to a tab widget and returns their layouts, still empty, in caption
 * order.
 */
#include "widgets/ui/tab_pages.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace gelva {

std::vector<QVBoxLayout*> addTabPages(QTabWidget* tabs, std::span<const char* const> captions) {
  std::vector<QVBoxLayout*> pages;
  pages.reserve(captions.size());
  for (const char* caption : captions) {
    auto* page = new QWidget;
    pages.push_back(new QVBoxLayout(page));
    // The tab widget takes ownership of the page, which already owns its layout.
    tabs->addTab(page, QString::fromUtf8(caption));
  }
  return pages;
}

}  // namespace gelva
