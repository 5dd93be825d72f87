#pragma once
// The program's run-time error numbers (file not found 53, disk full 61,
// permission denied 70, path not found 76 …) for the platform's failures,
// so that one error service can turn them into messages.
#include <filesystem>
#include <system_error>

namespace korv {

namespace erro {
inline constexpr int kBibliotecaAusente = 48;
inline constexpr int kNomeArquivoInvalido = 52;
inline constexpr int kArquivoNaoEncontrado = 53;
inline constexpr int kArquivoJaAberto = 55;
inline constexpr int kErroDispositivo = 57;
inline constexpr int kArquivoJaExiste = 58;
inline constexpr int kDiscoCheio = 61;
inline constexpr int kFimDeArquivo = 62;
inline constexpr int kArquivosDemais = 67;
inline constexpr int kDispositivoIndisponivel = 68;
inline constexpr int kPermissaoNegada = 70;
inline constexpr int kDiscoNaoPronto = 71;
inline constexpr int kRenomearOutroDisco = 74;
inline constexpr int kAcessoCaminho = 75;
inline constexpr int kCaminhoNaoEncontrado = 76;
}  // namespace erro

// The error number for a failure on a path. ENOENT is "file not found" when
// the path's folder exists and "path not found" when it does not.
int NumeroErro(const std::error_code& code, const std::filesystem::path& path = {});

}  // namespace korv
