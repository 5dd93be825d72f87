#pragma once
// A user's event on a screen. While it runs the screen is busy: the focus
// moves and boxes that the event causes are not taken as the user's. A
// failure that escapes the event (a database that refuses a write, say) ends
// that event only: the user sees it in a box and the screen goes on, showing
// what its logic holds. Qt must never see the exception.
#include <utility>

namespace korv {

class UserInterface;

// Sets a busy flag for the life of a scope, however the scope is left, and
// puts back what it held before.
class BusyGuard {
 public:
  explicit BusyGuard(bool& busy) : busy_(busy), before_(std::exchange(busy, true)) {}
  ~BusyGuard() { busy_ = before_; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& busy_;
  bool before_;
};

// Shows the exception being handled in a box, in Portuguese; to be called
// inside a catch block.
void ReportFailure(UserInterface& ui);

// Runs `action`; a failure is reported in a box. True when it ran to its end.
template <class Action>
bool RunReportingFailure(UserInterface& ui, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    ReportFailure(ui);
    return false;
  }
}

}  // namespace korv
