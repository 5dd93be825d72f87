#pragma once
// The help file's topics, by the numbers its anchors carry.
namespace korv::topico {

inline constexpr int kNavegacao = 8;
inline constexpr int kImportacao = 7;
inline constexpr int kNovaDeclaracao = 10;
inline constexpr int kAbrirDeclaracao = 11;
inline constexpr int kExcluirDeclaracao = 12;
inline constexpr int kTabelaCodigos = 13;
inline constexpr int kCopiaSeguranca = 14;
inline constexpr int kRestauraCopia = 15;
inline constexpr int kPastaCadastro = 1003;
inline constexpr int kPastaDebitosCreditos = 1004;
inline constexpr int kPastaTrimestreAnterior = 1005;
inline constexpr int kPastaResumo = 1007;

}  // namespace korv::topico
