#pragma once
// The "?" menu's help and web entries: the help file and the maker's web page open in the
// desktop's own viewer and browser.
#include <QObject>
#include <QUrl>
#include <functional>

namespace gelva {

class MDIForm1;

inline constexpr int kMessageAideIntrouvable = 171;  // no help file in the program folder
inline constexpr int kMessageOuvertureImpossible = 172;  // the desktop refused to open it

class HelpCommands : public QObject {
  Q_OBJECT
 public:
  // Connects the entries "Aide" and "KESTOVAN" of the main window.
  explicit HelpCommands(MDIForm1& main);

  void Aide_Click();
  void KESTOVAN_Click();

  // Opens an address in the desktop's viewer; false when it could not. Tests replace it.
  std::function<bool(const QUrl&)> opener;

 private:
  void open(const QUrl& url);
  MDIForm1& main_;
};

}  // namespace gelva
