#pragma once
// The main window's soil-database commands: open the database window, import a database file
// into it, export the stored database, print it, the qs assistant and the two completions.
class QWidget;

namespace gelva {

class MDIForm1;

void installDatabaseCommands(MDIForm1& main);

void Base_caract_Click();
void Importer_Base_Click();
void Enregistrer_Base_Click();
void Imprimer_Base_Click();
void Assistant_qs_Click();
void CompE_Click();
void CompEm_Click();

}  // namespace gelva
