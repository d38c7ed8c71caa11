/*
 * Pairs text numbers with the names of the main window's menu entries and tool-bar buttons. A
 * fixed table covers what belongs to the frame, and the module descriptors supply the rest, so a
 * module's captions follow its descriptor and need no line here. The list is built at the first
 * call; later calls return a view of the same storage.
 */
#include "frame/ui/main_window_captions.h"

#include <iterator>
#include <vector>

#include "project/module_descriptors.h"

namespace gelva {
namespace {

using P = CaptionProperty;

// One number may serve several settings: 606 stands for Nouveau_Projet, Toolbar1_Nouveau and a tip
// of Toolbar1, so changing that text changes all three.
const CaptionSetting kMainWindow[] = {
    {901, "MDIForm1"},
    {502, "rien"},           {503, "Fichier"},           {504, "Ouvrir_Projet"},     {505, "Enregistrer_Projet"},
    {506, "Enregistrer_sous"}, {507, "Importer"},         {508, "Configuration_Imp"}, {509, "Rep_def"},
    {510, "Quitter"},        {511, "Modules"},           {512, "Nouveau_Module"},
    {521, "Menu_Base_Données"}, {522, "Importer_Base"},  {523, "Enregistrer_Base"},  {524, "Imprimer_Base"},
    {525, "Assistant_Géotechnique"}, {526, "Assistant_qs"}, {527, "CompE"},          {528, "CompEm"},
    {573, "Options"},        {574, "Titre_et_commentaires"}, {575, "Base_caract"},   {576, "Num_Fig"},
    {577, "Outils"},         {578, "BarreOutil"},        {579, "Module"},            {580, "général"},
    {581, "OSTRIVAL"},       {582, "Supp_Résult"},       {583, "Administration"},    {584, "Validation"},
    {585, "Fenêtres"},       {586, "Flottant"},          {587, "Copier"},            {588, "Coller"},
    {590, "Copier_PressePapier"}, {591, "Insérer"},      {592, "Supprimer"},         {593, "Initialiser"},
    {594, "Ajust_Auto"},     {595, "Flottant_Graphique"}, {596, "Légende"},          {597, "Quadrillage"},
    {598, "Courbes_couleurs"}, {599, "Courbes_Mono"},    {600, "Couleur_Courbes"},   {601, "Effacer_Points"},
    {602, "FlottantGraph"},  {603, "Copier1"},           {604, "Aide"},              {605, "KESTOVAN"},
    {606, "Nouveau_Projet"}, {607, "A_propos"},
    // The general tool bar keeps its own tips, but for those that read as a text of the menus,
    // and the hidden print entry reads as every "Imprimer".
    {606, "Toolbar1_Nouveau"}, {606, "Toolbar1", P::ButtonTip, 1},
    {903, "Toolbar1_Enregistrer"}, {903, "Toolbar1", P::ButtonTip, 4},
    {75, "Imprim"},
};

// The frame's own settings, then each module's show entry, menu and tool-bar tip.
std::vector<CaptionSetting> buildCaptions() {
  std::vector<CaptionSetting> settings(std::begin(kMainWindow), std::end(kMainWindow));
  for (const ModuleDescriptor& m : kModules) {
    // name.data() drops the length, so a descriptor's name has to end in a null character, as a
    // string literal does.
    for (const ModuleEntry* e : {&m.show, &m.menu, &m.fresh, &m.open, &m.save, &m.remove})
      settings.push_back({e->textEntry, e->name.data()});
    // The module's number picks the button of Toolbar2, so the bar's numbering has to follow
    // moduleNumber.
    settings.push_back({m.toolTip.textEntry, "Toolbar2", P::ButtonTip, moduleNumber(m.id)});
  }
  return settings;
}

}  // namespace

std::span<const CaptionSetting> captionsMDIForm1() {
  // Static, because the span returned owns nothing: the vector has to outlive its readers.
  static const std::vector<CaptionSetting> settings = buildCaptions();
  return settings;
}

}  // namespace gelva
