/*
 * Builds the foot row of each tab page and connects its four buttons to one shared set of actions.
 * The tab's index is fixed at connection time.
 */
#include "modules/ui/tab_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace gelva {

void addTabButtons(QWidget* window, std::span<QVBoxLayout* const> pages, std::span<const TabFootButtons> names,
                   const TabButtonActions& actions) {
  // `names` sets the count, so `pages` must hold at least as many entries.
  for (size_t t = 0; t < names.size(); ++t) {
    QHBoxLayout* ligne = makeTabFoot(names[t]);
    pages[t]->addLayout(ligne);
    // The row holds the four buttons in their order.
    auto button = [ligne](int k) { return qobject_cast<QPushButton*>(ligne->itemAt(k)->widget()); };
    const int tab = static_cast<int>(t);
    // Each lambda copies its function, so `actions` need not outlive this call.
    QObject::connect(button(0), &QPushButton::clicked, window, [valide = actions.valide, tab] { valide(tab); });
    QObject::connect(button(1), &QPushButton::clicked, window, [annule = actions.annule] { annule(); });
    QObject::connect(button(2), &QPushButton::clicked, window, [change = actions.change] { change(-1); });
    QObject::connect(button(3), &QPushButton::clicked, window, [change = actions.change] { change(+1); });
  }
}

}  // namespace gelva
