#include "widgets/ui/tab_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/ui/first_field.h"

namespace gelva {

namespace {

// The row's button of that name; none when the tab has no such button (a "Suivant"-only row).
QPushButton* buttonOf(QHBoxLayout* row, const char* name) {
  if (!name) return nullptr;
  for (int k = 0; k < row->count(); ++k)
    if (auto* b = qobject_cast<QPushButton*>(row->itemAt(k)->widget()); b && b->objectName() == QLatin1String(name))
      return b;
  return nullptr;
}

}  // namespace

void addTabButtons(QWidget* window, std::span<QVBoxLayout* const> pages, std::span<const TabFootButtons> names,
                   const TabButtonActions& actions) {
  for (size_t t = 0; t < names.size(); ++t) {
    const TabFootButtons& b = names[t];
    QHBoxLayout* ligne = makeTabFoot(b);
    pages[t]->addLayout(ligne);
    const int tab = static_cast<int>(t);
    if (QPushButton* v = buttonOf(ligne, b.valider))
      QObject::connect(v, &QPushButton::clicked, window, [valide = actions.valide, tab] { valide(tab); });
    if (QPushButton* a = buttonOf(ligne, b.annuler))
      QObject::connect(a, &QPushButton::clicked, window, [annule = actions.annule] { annule(); });
    // The page shown takes the keys: the button pressed went with the page left.
    const auto go = [window, change = actions.change, tab](int step) {
      change(tab, step);
      focusFirstField(window);
    };
    if (QPushButton* p = buttonOf(ligne, b.precedent))
      QObject::connect(p, &QPushButton::clicked, window, [go] { go(-1); });
    if (QPushButton* n = buttonOf(ligne, b.suivant))
      QObject::connect(n, &QPushButton::clicked, window, [go] { go(+1); });
  }
}

}  // namespace gelva
