#pragma once
// Controls made with the object name by which the program, its captions and its tests find
// them; captions are the program's own texts, in UTF-8.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace gelva {

template <typename W>
W* nomme(W* w, const char* name) {
  w->setObjectName(QString::fromUtf8(name));
  return w;
}

inline QPushButton* bouton(const char* name, const QString& caption, QWidget* parent = nullptr) {
  return nomme(new QPushButton(caption, parent), name);
}
inline QLabel* libelle(const char* name, const QString& caption, QWidget* parent = nullptr) {
  return nomme(new QLabel(caption, parent), name);
}
inline QGroupBox* cadre(const char* name, const QString& caption, QWidget* parent = nullptr) {
  return nomme(new QGroupBox(caption, parent), name);
}
inline QRadioButton* option(const char* name, const QString& caption, QWidget* parent = nullptr) {
  return nomme(new QRadioButton(caption, parent), name);
}
inline QLineEdit* boite(const char* name, QWidget* parent = nullptr) { return nomme(new QLineEdit(parent), name); }

}  // namespace gelva
