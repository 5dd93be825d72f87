#pragma once
// The marks a declaration carries in In_Operacao while an import or a restore
// creates or replaces it. A crash leaves them for start-up recovery, which
// completes or undoes the work; a finished one leaves 0.
namespace korv::operacao {

inline constexpr int kConcluida = 0;
// New, being read; In_Decla_Excluida names the declaration it replaces.
inline constexpr int kImportando = 1;
// Replacement committed; the old one (In_Decla_Excluida) is still to delete.
inline constexpr int kConfirmada = 2;
// The row that checks R01 before the new declaration exists.
inline constexpr int kTemporaria = 3;
// About to be replaced; In_Decla_Excluida names the new one.
inline constexpr int kSubstituida = 999;

}  // namespace korv::operacao
