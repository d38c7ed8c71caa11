/*
 * Assembles the menu tree as one flat list of rows, joining three fixed tables with rows made from
 * the module descriptors. The main window walks the list once, from top to bottom, and finds each
 * parent by name among the menus it has already made. A menu or submenu row must therefore come
 * before the rows that name it, and the order of the rows is the order on screen. Rows hold plain
 * pointers to text, so the texts must live as long as the program.
 */
#include "frame/ui/main_menu_table.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "project/module_descriptors.h"

namespace gelva {
namespace {

using K = MenuItemKind;

// The flags after the parent are positional: hidden, checkable, disabled, popup. "Imprim" with a
// single true starts hidden, while "Enregistrer_Projet" with false, false, true starts visible but
// greyed. Names are keys as well as objectNames: a renamed row must be renamed in its children's
// parent column and wherever the main window sets or triggers the entry.
const MenuItem kFirstMenus[] = {
    {K::Menu, "Fichier", "&Fichier", nullptr},
    {K::Entry, "Nouveau_Projet", "Nouveau projet &complet", "Fichier"},
    {K::Entry, "Ouvrir_Projet", "&Ouvrir un projet...", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "Enregistrer_Projet", "&Enregistrer le projet", "Fichier", false, false, true},
    {K::Entry, "Enregistrer_sous", "Enregistrer le projet &sous...", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "Importer", "&Importer...", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "Imprim", "Imprimer", "Fichier", true},
    {K::Entry, "Configuration_Imp", "Configuration de l'im&pression", "Fichier"},
    {K::Separator, "rien", "-", "Fichier"},
    {K::Entry, "Rep_def", "&Répertoire par défaut", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "hist1", "", "Fichier"},
    {K::Entry, "hist2", "", "Fichier"},
    {K::Entry, "hist3", "", "Fichier"},
    {K::Entry, "hist4", "", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "Quitter", "&Quitter", "Fichier"},

    {K::Menu, "Modules", "&Modules", nullptr},
    {K::Entry, "Nouveau_Module", "&Nouveau Module", "Modules"},
    {K::Separator, nullptr, "-", "Modules"},
};

// The show entries of "Modules" follow, then these.
const MenuItem kDatabaseMenuItems[] = {
    {K::Menu, "Menu_Base_Données", "Menu &Base de données", nullptr, true},
    {K::Entry, "Importer_Base", "&Importer une Base de données", "Menu_Base_Données"},
    {K::Entry, "Enregistrer_Base", "&Enregistrer la Base de données sous...", "Menu_Base_Données"},
    {K::Separator, nullptr, "-", "Menu_Base_Données"},
    {K::Entry, "Imprimer_Base", "Im&primer la Base de données", "Menu_Base_Données"},
    {K::Separator, nullptr, "-", "Menu_Base_Données"},
    {K::Submenu, "Assistant_Géotechnique", "&Assistant géotechnique", "Menu_Base_Données"},
    {K::Entry, "Assistant_qs", "Assistant pour &qs", "Assistant_Géotechnique"},
    {K::Entry, "CompE", "Compléter E = Em / Alpha", "Assistant_Géotechnique"},
    {K::Entry, "CompEm", "Compléter Em = E x Alpha", "Assistant_Géotechnique"},
};

// The module menus follow, then these.
const MenuItem kLaterMenus[] = {
    {K::Menu, "Options", "Données &générales", nullptr},
    {K::Entry, "Titre_et_commentaires", "&Titre - Commentaires - Unités", "Options"},
    {K::Entry, "Base_caract", "&Base de données ...", "Options"},
    {K::Entry, "Num_Fig", "&Numéro de figure", "Options"},

    {K::Menu, "Outils", "&Outils", nullptr},
    {K::Submenu, "BarreOutil", "Barre d'Outil", "Outils"},
    {K::Entry, "Module", "Module", "BarreOutil", false, true},
    {K::Entry, "général", "Général", "BarreOutil", false, true},
    {K::Separator, nullptr, "-", "Outils"},
    {K::Entry, "OSTRIVAL", "&OSTRIVAL : Combinaison quadratique", "Outils"},
    {K::Entry, "Supp_Résult", "&Supprimer les fichiers résultats", "Outils"},
    {K::Submenu, "Administration", "Outil d'&Administration", "Outils"},
    {K::Entry, "Validation", "Outils de Validation", "Administration"},

    {K::Menu, "Fenêtres", "&Liste des Fenêtres", nullptr},

    {K::Menu, "Flottant", "Flottant", nullptr, false, false, false, true},
    {K::Entry, "Copier", "Copier sélection GELVA", "Flottant"},
    {K::Entry, "Coller", "Coller sélection GELVA", "Flottant"},
    {K::Entry, "Copier_PressePapier", "Copier dans le Presse-Papiers", "Flottant"},
    {K::Separator, nullptr, "-", "Flottant"},
    {K::Entry, "Insérer", "Insérer une ligne (ou une colonne)", "Flottant"},
    {K::Entry, "Supprimer", "Supprimer une ou plusieurs ligne(s) (ou colonne(s))", "Flottant"},
    {K::Entry, "Initialiser", "Initialiser le tableau", "Flottant"},
    {K::Separator, nullptr, "-", "Flottant"},
    {K::Entry, "Ajust_Auto", "Ajuster la largeur des colonnes", "Flottant"},

    {K::Menu, "Flottant_Graphique", "Flot_Graph", nullptr, false, false, false, true},
    {K::Entry, "Légende", "Légende", "Flottant_Graphique"},
    {K::Separator, nullptr, "-", "Flottant_Graphique"},
    {K::Entry, "Quadrillage", "Quadrillage des graphiques", "Flottant_Graphique", false, true},
    {K::Separator, nullptr, "-", "Flottant_Graphique"},
    {K::Entry, "Courbes_couleurs", "Courbes en couleurs", "Flottant_Graphique", false, true},
    {K::Entry, "Courbes_Mono", "Courbes en Noir et Blanc", "Flottant_Graphique", false, true},
    {K::Separator, nullptr, "-", "Flottant_Graphique"},
    {K::Entry, "Couleur_Courbes", "Couleurs des courbes", "Flottant_Graphique"},
    {K::Separator, nullptr, "-", "Flottant_Graphique"},
    {K::Entry, "Effacer_Points", "Effacer tous les points", "Flottant_Graphique"},

    {K::Menu, "FlottantGraph", "FlottantGraph", nullptr, false, false, false, true},
    {K::Entry, "Copier1", "Copier l'image", "FlottantGraph"},
    {K::Entry, "varie", "", "FlottantGraph"},
    {K::Entry, "varie2", "", "FlottantGraph"},

    {K::Menu, "MnuAide", "?", nullptr},
    {K::Entry, "Aide", "&Aide", "MnuAide"},
    {K::Entry, "A_propos", "A pr&opos", "MnuAide"},
    {K::Entry, "KESTOVAN", "Web KESTOVAN", "MnuAide"},
};

// The length is lost here, so the view must reach the terminating zero of its literal. A view of
// only part of a text would come out with the rest of it attached.
const char* c(std::string_view text) { return text.data(); }  // the table's texts are literals

// Each module gives seven rows: one show entry under "Modules", then a menu of its own with three
// entries, a separator and the remove entry. Two modules thus add 2 rows before the database menu
// and 12 after it.
std::vector<MenuItem> buildMenuTable() {
  std::vector<MenuItem> items(std::begin(kFirstMenus), std::end(kFirstMenus));
  // Must follow kFirstMenus, whose last rows create "Modules" and the separator under which these
  // entries line up.
  for (const ModuleDescriptor& m : kModules) items.push_back({K::Entry, c(m.show.name), c(m.show.caption), "Modules"});
  items.insert(items.end(), std::begin(kDatabaseMenuItems), std::end(kDatabaseMenuItems));
  for (const ModuleDescriptor& m : kModules) {
    const char* menu = c(m.menu.name);
    // Hidden at the start: the main window shows a module's menu only while a window of that
    // module is the active one.
    items.push_back({K::Menu, menu, c(m.menu.caption), nullptr, true});
    // The same pointer serves as the name of the menu row and as the parent of its entries, so the
    // two cannot differ.
    for (const ModuleEntry* e : {&m.fresh, &m.open, &m.save}) items.push_back({K::Entry, c(e->name), c(e->caption), menu});
    items.push_back({K::Separator, nullptr, "-", menu});
    items.push_back({K::Entry, c(m.remove.name), c(m.remove.caption), menu});
  }
  items.insert(items.end(), std::begin(kLaterMenus), std::end(kLaterMenus));
  return items;
}

}  // namespace

// Built on the first call and never changed afterwards, so the span stays valid for the rest of
// the program and later calls cost nothing.
std::span<const MenuItem> mainMenuTable() {
  static const std::vector<MenuItem> table = buildMenuTable();
  return table;
}

}  // namespace gelva
