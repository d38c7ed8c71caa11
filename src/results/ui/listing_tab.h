#pragma once
// Tab 1 of the results window: the listing a module's fill routine loaded, one section at a
// time in RichTextBox1 (a section too long for it drawn a screenful at a time in its place), and the controls of the window's bottom row that step through it: "<<"
// (Command7), the section number (Text1, hidden) and ">>" (Command6), with the section's heading
// between them (Label2).
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "base/file_error.h"
#include "printing/listing.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace gelva::results {

class LongSectionView;

class OngletListing : public QWidget {
  Q_OBJECT
 public:
  explicit OngletListing(QWidget* parent = nullptr);
  // Makes the stepping controls on `barre`, the window's bottom row, which places them.
  void creeCommandes(QWidget* barre);
  // What a step does once the section it reached is shown: the module shows that section in
  // its other tabs.
  void setAvance(std::function<void(size_t section)> avance) { avance_ = std::move(avance); }
  // What must hold before a step moves anything (the files the step reads still stand); when
  // it does not, the step does nothing.
  void setAvantPas(std::function<bool()> avantPas) { avantPas_ = std::move(avantPas); }

  QTextEdit* RichTextBox1() const { return richTextBox1_; }
  // Where a section too long for RichTextBox1 is shown, in its place.
  LongSectionView* longSection() const { return longSection_; }
  QLineEdit* Text1() const { return text1_; }
  QLabel* Label2() const { return label2_; }
  QPushButton* Command6() const { return command6_; }
  QPushButton* Command7() const { return command7_; }

  // Reads the listing file, which becomes the one printed; a file that cannot be read gives an
  // empty listing and its error.
  void charge(const std::filesystem::path& fichier, FileError* error);
  void setListing(printing::Listing listing);
  const printing::Listing& listing() const { return listing_; }
  const QString& Fichier_Listing() const { return fichier_; }
  // Shows section k (brought into range) with each line's font and Label2's value, writes
  // k + 1 into Text1; the section shown, nothing without a section.
  std::optional<size_t> Affiche_Increment(long long k);
  // Label2 shows the section's heading in its room, in smaller type or cut when it is longer.
  void ajusteTitreSection();
  void vide();

  void Command6_Click();  // ">>"
  void Command7_Click();  // "<<"

 private:
  void step(bool forward);
  // The section in RichTextBox1, or in the long section's view when too long for it.
  void montre(const printing::ListingSection& section);

  std::function<void(size_t)> avance_;
  std::function<bool()> avantPas_;
  printing::Listing listing_;
  QString fichier_;
  QTextEdit* richTextBox1_;
  LongSectionView* longSection_;
  QPushButton* command7_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* command6_ = nullptr;
  QLabel* label2_ = nullptr;
  QString titreSection_;  // the heading Label2 shows, whole
};

}  // namespace gelva::results
