/*
 * Checks a written delivery file without loading it. Testa vets the file name and the header line,
 * then streams each later line through LinhasCrLf into one ValorCorrente, so every check value is
 * compared on the chain built by the records before it. Reading runs one line ahead, so the final
 * line is held back and checked on its own as the closing R9 record. Read failures and thrown
 * exceptions give NaoVerificado; any broken rule gives NaoIntacto.
 */
#include "delivery/TestaDecla.h"

#include <array>
#include <fstream>
#include <string>
#include <string_view>

#include "delivery/NomeArquivo.h"
#include "delivery/ValorVerificacao.h"

namespace korv {

namespace {

// The header's 364 characters plus its 10-digit check value, counted after CR LF is stripped.
constexpr std::size_t kTamanhoHeader = 374;
// Far above any record of the layout; a longer line is not a record.
constexpr std::size_t kLinhaMaxima = 64 * 1024;

enum class Leitura { Linha, Fim, Invalida, Falha };

// Lines ended by CR LF; a last line without them, or an endless one, is Invalida.
class LinhasCrLf {
 public:
  explicit LinhasCrLf(std::istream& entrada) : entrada_(entrada) {}

  // Appends buffered chunks up to the next LF, which must follow a CR; the CR is then dropped, and
  // the length limit leaves room for it. At end of input, nothing gathered gives Fim, a partial
  // line gives Invalida, and a bad stream gives Falha.
  Leitura proxima(std::string& linha) {
    linha.clear();
    for (;;) {
      if (inicio_ == fim_ && !enche()) {
        if (falhou_) return Leitura::Falha;
        return linha.empty() ? Leitura::Fim : Leitura::Invalida;
      }
      const std::string_view resto(buffer_.data() + inicio_, fim_ - inicio_);
      const auto lf = resto.find('\n');
      const auto parte = resto.substr(0, lf == std::string_view::npos ? resto.size() : lf);
      if (linha.size() + parte.size() > kLinhaMaxima + 1) return Leitura::Invalida;
      linha.append(parte);
      inicio_ += parte.size();
      if (lf == std::string_view::npos) continue;
      ++inicio_;
      if (linha.empty() || linha.back() != '\r') return Leitura::Invalida;
      linha.pop_back();
      return Leitura::Linha;
    }
  }

 private:
  // Only badbit counts as a failure, because a read that reaches end of file also sets eof and
  // fail, and that is how input normally ends.
  bool enche() {
    entrada_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    inicio_ = 0;
    fim_ = static_cast<std::size_t>(entrada_.gcount());
    if (entrada_.bad()) falhou_ = true;
    return fim_ > 0;
  }

  std::istream& entrada_;
  std::array<char, 64 * 1024> buffer_{};
  std::size_t inicio_ = 0;
  std::size_t fim_ = 0;
  bool falhou_ = false;
};

// Only reached for a read other than Linha. A failed read means the file was not checked; Fim or
// Invalida mean it is short or badly shaped.
ResultadoTesta ResultadoDaLeitura(Leitura leitura) {
  return leitura == Leitura::Falha ? ResultadoTesta::NaoVerificado : ResultadoTesta::NaoIntacto;
}

// The line's last 10 characters against the check value of the rest, on the chain.
ResultadoTesta ConfereLinha(std::string_view linha, ValorCorrente& corrente) {
  // Lines of 0 to 2 characters are broken, and lines of 3 to 9 are unchecked. A full check
  // advances `corrente`, so lines must be checked in file order.
  if (linha.size() < 3) return ResultadoTesta::NaoIntacto;
  if (linha.size() < 10) return ResultadoTesta::NaoVerificado;
  const auto corpo = linha.substr(0, linha.size() - 10);
  return CalcHash10(corpo, corrente) == linha.substr(corpo.size()) ? ResultadoTesta::Intacto
                                                                    : ResultadoTesta::NaoIntacto;
}

bool TerminaEmDec(const std::string& nome) {
  if (nome.size() < 4) return false;
  const auto fim = nome.substr(nome.size() - 4);
  return fim[0] == '.' && (fim[1] == 'd' || fim[1] == 'D') && (fim[2] == 'e' || fim[2] == 'E') &&
         (fim[3] == 'c' || fim[3] == 'C');
}

ResultadoTesta Testa(const std::filesystem::path& arquivo) {
  const auto nome = arquivo.filename().string();
  if (!NomeDeclaracaoGravada(nome) || !TerminaEmDec(nome)) return ResultadoTesta::NaoIntacto;
  std::error_code erro;
  if (!std::filesystem::is_regular_file(arquivo, erro)) return ResultadoTesta::NaoIntacto;
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) return ResultadoTesta::NaoIntacto;
  LinhasCrLf linhas(entrada);

  std::string header;
  // The header and at least one more line must both end in CR LF.
  if (const auto l = linhas.proxima(header); l != Leitura::Linha) return ResultadoDaLeitura(l);
  std::string emMao;
  if (const auto l = linhas.proxima(emMao); l != Leitura::Linha) return ResultadoDaLeitura(l);

  if (header.size() < 10) return ResultadoTesta::NaoVerificado;
  const std::string_view semVerificacao(header.data(), header.size() - 10);
  const auto cnpj = header.size() > 21 ? semVerificacao.substr(21, 8) : std::string_view{};
  // The own check value is tested before size and prefix, outside the chain, with the CNPJ root
  // taken from 0-based offset 21.
  if (CalcHash10Header(cnpj, semVerificacao) != std::string_view(header).substr(semVerificacao.size()))
    return ResultadoTesta::NaoIntacto;
  if (header.size() != kTamanhoHeader || !header.starts_with("KORVM       ")) return ResultadoTesta::NaoIntacto;

  const auto esperado = header.substr(101, 10);
  ValorCorrente corrente;
  std::string aposTrailer;
  std::string proxima;
  for (;;) {
    const auto l = linhas.proxima(proxima);
    if (l == Leitura::Fim) break;
    if (l != Leitura::Linha) return ResultadoDaLeitura(l);
    // A line is checked only once the line after it has been read, so the file's last line never
    // gets checked inside this loop.
    if (const auto r = ConfereLinha(emMao, corrente); r != ResultadoTesta::Intacto) return r;
    emMao.swap(proxima);
    // Keeps the running text as it stands before this line is checked. If several lines carry the
    // prefix, the last one counts; if none does, the empty text fails the comparison below.
    if (emMao.starts_with("KORVM   ")) aposTrailer = corrente.texto;
  }
  if (aposTrailer != esperado) return ResultadoTesta::NaoIntacto;
  // R9 closes the file and carries the chain as it stood before it: a file
  // cut after a whole record of the receipt section is not intact.
  const auto antesDoR9 = corrente.texto;
  if (const auto r = ConfereLinha(emMao, corrente); r != ResultadoTesta::Intacto) return r;
  // The 10 characters just before R9's own check value must equal the chain text from before R9;
  // for example, a 40-character line compares positions 20 to 29.
  if (!emMao.starts_with("R9") || emMao.size() < 22 || emMao.compare(emMao.size() - 20, 10, antesDoR9) != 0)
    return ResultadoTesta::NaoIntacto;
  return ResultadoTesta::Intacto;
}

}  // namespace

ResultadoTesta TestaArquivoDeclaracao(const std::filesystem::path& arquivo) {
  try {
    return Testa(arquivo);
  } catch (const std::exception&) {
    return ResultadoTesta::NaoVerificado;
  }
}

bool Testa_Decla(const std::filesystem::path& arquivo, Mensagens& mensagens) {
  const auto resultado = TestaArquivoDeclaracao(arquivo);
  // Only an unchecked file shows a message; a broken one just returns false.
  if (resultado == ResultadoTesta::NaoVerificado)
    mensagens.MostraMensagem("999998", estilo::kCritical, {}, {arquivo.string()});
  return resultado == ResultadoTesta::Intacto;
}

}  // namespace korv
