#pragma once
// How the code below the screens talks to the user: a message box with a
// standard style number that returns a standard answer number, and the
// main window's navigation, which is locked while a message is up. The
// program implements it with Qt, korv with flags, the tests with a fake.
#include <string>

namespace korv {

namespace estilo {
inline constexpr int kOk = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kAbortRetryIgnore = 2;
inline constexpr int kYesNoCancel = 3;
inline constexpr int kYesNo = 4;
inline constexpr int kRetryCancel = 5;
inline constexpr int kCritical = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
inline constexpr int kDefaultButton2 = 256;
inline constexpr int kSystemModal = 4096;
}  // namespace estilo

namespace resposta {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kAbort = 3;
inline constexpr int kRetry = 4;
inline constexpr int kIgnore = 5;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace resposta

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  virtual int showMessage(const std::string& text, int style, const std::string& title) = 0;
  virtual void setNavigationEnabled(bool enabled) = 0;
  virtual void refreshNavigationCounts() = 0;
};

}  // namespace korv
