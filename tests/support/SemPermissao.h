#pragma once
// Runs a test's body where a folder made read-only really refuses writing:
// as the user "nobody" in a child process when the tests run as root (whom
// permissions do not stop), in the test's own process otherwise. The body's
// result text comes back to the caller.
#include <functional>
#include <string>

namespace korv::teste {

std::string RodaSemPermissao(const std::function<std::string()>& corpo);

}  // namespace korv::teste
