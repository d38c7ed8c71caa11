#include "modules/ui/tab_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/named_widgets.h"

namespace gelva {

TabButtons addTabButtons(QVBoxLayout* page, const TabButtonNames& names) {
  auto* ligne = new QHBoxLayout;
  const TabButtons b{bouton(names.valider, "Valider"), bouton(names.annuler, "Annuler"),
                     bouton(names.precedent, QString::fromUtf8("Précédent")), bouton(names.suivant, "Suivant")};
  for (QPushButton* x : {b.valider, b.annuler, b.precedent, b.suivant}) ligne->addWidget(x);
  page->addLayout(ligne);
  return b;
}

void addTabButtons(QWidget* window, std::span<QVBoxLayout* const> pages, std::span<const TabButtonNames> names,
                   const TabButtonActions& actions) {
  for (size_t t = 0; t < names.size(); ++t) {
    const TabButtons b = addTabButtons(pages[t], names[t]);
    const int tab = static_cast<int>(t);
    QObject::connect(b.valider, &QPushButton::clicked, window, [valide = actions.valide, tab] { valide(tab); });
    QObject::connect(b.annuler, &QPushButton::clicked, window, [annule = actions.annule] { annule(); });
    QObject::connect(b.precedent, &QPushButton::clicked, window, [change = actions.change] { change(-1); });
    QObject::connect(b.suivant, &QPushButton::clicked, window, [change = actions.change] { change(+1); });
  }
}

}  // namespace gelva
