#pragma once
// Message boxes with the program's button texts, answering the standard
// answer numbers; navigation locking is handed to the main window.
#include <functional>

#include "core/mensagens/UserInterface.h"

class QWidget;

namespace korv {

class QtUserInterface : public UserInterface {
 public:
  int showMessage(const std::string& text, int style, const std::string& title) override;
  void setNavigationEnabled(bool enabled) override;
  void refreshNavigationCounts() override;

  void setParentWindow(QWidget* parent) { parent_ = parent; }
  void setNavigationHandler(std::function<void(bool)> handler) { navigation_ = std::move(handler); }
  void setCountsHandler(std::function<void()> handler) { counts_ = std::move(handler); }

 private:
  QWidget* parent_ = nullptr;
  std::function<void(bool)> navigation_;
  std::function<void()> counts_;
};

}  // namespace korv
