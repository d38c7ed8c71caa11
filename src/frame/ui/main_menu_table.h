#pragma once
// The main window's menu tree as data: menus of the menu bar, their entries, submenus and the
// hidden pop-up menus, with the design captions and start states. The modules' entries and
// menus come from the module descriptors.
#include <span>

namespace gelva {

enum class MenuItemKind { Menu, Submenu, Entry, Separator };

struct MenuItem {
  MenuItemKind kind;
  const char* name;    // objectName (separators: a name only where a caption can change it)
  const char* caption; // design caption
  const char* parent;  // objectName of the menu or submenu holding it (menus: nullptr)
  bool hidden = false; // hidden until a rule shows it
  bool checkable = false;
  bool disabled = false;
  bool popup = false;  // a menu kept off the menu bar (opened by grids and charts)
};

std::span<const MenuItem> mainMenuTable();

// The database window and the menu its activation shows (the module windows' menus are in
// the module descriptors).
struct WindowMenu {
  const char* window;  // objectName of the window
  const char* menu;    // objectName of its menu
};
inline constexpr WindowMenu kDatabaseMenu{"Form22", "Menu_Base_Données"};

}  // namespace gelva
