#pragma once
// What an English session still shows in French: a window title, label, button, option, frame
// title, tab, list entry or tool-bar tip whose text is a French interface text that the English
// file gives otherwise, whatever control the French file gives it for.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>

#include "translation/language_tables.h"

namespace gelva::testing {

class FrenchCaptions {
 public:
  FrenchCaptions(const translation::LanguageTables& french, const translation::LanguageTables& english) {
    for (int k = 1; k <= translation::LanguageTables::kLastText; ++k) {
      const QString fr = shown(french.TabTXT(k)), en = shown(english.TabTXT(k));
      if (fr.isEmpty()) continue;
      // A French text is English too when any of its entries reads the same in English.
      if (en == fr) untranslated_.insert(fr);
      else if (!en.isEmpty()) entries_.insert(fr, k);
    }
  }

  // Every French text shown in `window`, its tabs, lists, tool-bar tips and children.
  QStringList in(QWidget* window) const {
    QStringList out;
    auto check = [&](const QWidget* w, const QString& what, const QString& text) {
      const QString t = shown(text.toStdString());
      if (untranslated_.contains(t) || !entries_.contains(t)) return;
      out << QString("%1.%2 %3: \"%4\" (entry %5)").arg(ownerOf(w), w->objectName(), what, t).arg(entries_.value(t));
    };
    check(window, "title", window->windowTitle());
    for (const QWidget* w : window->findChildren<QWidget*>()) {
      if (w->objectName().startsWith("qt_")) continue;
      // A tool button showing its picture only shows no text.
      if (auto* tb = qobject_cast<const QToolButton*>(w); tb && tb->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
      if (auto* l = qobject_cast<const QLabel*>(w)) check(w, "label", l->text());
      if (auto* b = qobject_cast<const QAbstractButton*>(w)) check(w, "caption", b->text());
      if (auto* g = qobject_cast<const QGroupBox*>(w)) check(w, "frame", g->title());
      if (auto* t = qobject_cast<const QTabWidget*>(w))
        for (int i = 0; i < t->count(); ++i) check(w, QString("tab %1").arg(i), t->tabText(i));
      if (auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i) check(w, QString("entry %1").arg(i), c->itemText(i));
      for (const QAction* a : w->actions()) check(w, a->objectName() + " tip", a->toolTip());
    }
    out.removeDuplicates();
    return out;
  }

 private:
  // The window a control belongs to: the nearest ancestor named like a window of the program.
  static QString ownerOf(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
      if (p->isWindow() || qobject_cast<const QMdiSubWindow*>(p->parentWidget())) return p->objectName();
    return {};
  }

  // The text as read: no mnemonic mark, no blanks around it.
  static QString shown(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace("&&", QString(QChar(0xE000)));
    t.remove('&');
    t.replace(QChar(0xE000), "&");
    return t.trimmed();
  }

  QHash<QString, int> entries_;
  QSet<QString> untranslated_;
};

}  // namespace gelva::testing
