// The intact-file test over a written file of 100,000 records, against the
// floor of reading the same file line by line with one crc32 per line, in the
// same run; and korv testa's peak memory for 100 and for 100,000 records.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "delivery/TestaDecla.h"
#include "delivery/ValorVerificacao.h"

namespace {

namespace fs = std::filesystem;

// Records in the large file; also used as the item count for the speed figures.
constexpr long kRegistros = 100'000;

// A written file: header, R01, records of debit size, trailer and the receipt section.
fs::path Escreve(const fs::path& pasta, const std::string& mofg, long registros) {
  // The file name depends only on mofg, so the two files written into the same folder differ by
  // their period.
  const auto arquivo = pasta / ("11222333000181-KORVM38-" + mofg + "-ORIGI.dec");
  korv::ValorCorrente corrente;
  std::string corpo;
  // Each line gets CalcHash10 of its text appended, with corrente carried from line to line. The
  // order of the grava calls therefore decides every hash.
  const auto grava = [&](std::string texto) {
    texto += korv::CalcHash10(texto, corrente);
    corpo += texto + "\r\n";
  };
  for (long i = 0; i < registros; ++i)
    grava("R10" + std::string(32, '1') + std::to_string(1000000 + i) + std::string(120, '0'));
  grava("T9" + std::string(90, ' '));
  // The running value after the trailer line is captured here and written into the header at
  // offset 101.
  const auto aposTrailer = corrente.texto;
  grava("KORVM   " + std::string(200, ' '));
  grava("REC001" + std::string(546, '0'));
  // The last line ends with the running value after the receipt section.
  grava("R9" + std::string(120, ' ') + corrente.texto);
  // The header is built last because it needs aposTrailer, but it is written first. Its own hash
  // is computed over the padded 364 characters.
  std::string header(364, ' ');
  header.replace(0, 5, "KORVM");
  header.replace(21, 14, "11222333000181");
  header.replace(101, 10, aposTrailer);
  header += korv::CalcHash10Header("11222333000181", header);
  std::ofstream(arquivo, std::ios::binary) << header << "\r\n" << corpo;
  return arquivo;
}

class Arquivos {
 public:
  // The process id in the folder name keeps simultaneous runs apart.
  Arquivos() : pasta_(fs::temp_directory_path() / ("korv-testa-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(pasta_);
    grande = Escreve(pasta_, "201903", kRegistros);
    pequeno = Escreve(pasta_, "201904", 100);
  }
  // The error_code overload keeps cleanup from throwing out of the destructor.
  ~Arquivos() {
    std::error_code ignorado;
    fs::remove_all(pasta_, ignorado);
  }
  fs::path grande;
  fs::path pequeno;

 private:
  fs::path pasta_;
};

const Arquivos& Dados() {
  // The static local writes both files once, on first use, shares them among the benchmarks and
  // removes them at program exit.
  static const Arquivos arquivos;
  return arquivos;
}

void Floor_LinesAndOneCrcEach(benchmark::State& state) {
  const auto& dados = Dados();
  for (auto _ : state) {
    std::ifstream in(dados.grande, std::ios::binary);
    std::string linha;
    uLong crc = 0;
    // Each line's crc32 starts from 0 and is XORed into the total, so each line gets one
    // independent checksum.
    while (std::getline(in, linha))
      crc ^= crc32(0, reinterpret_cast<const Bytef*>(linha.data()), static_cast<uInt>(linha.size()));
    benchmark::DoNotOptimize(crc);
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(Floor_LinesAndOneCrcEach)->Unit(benchmark::kMillisecond);

void TestaArquivoDeclaracao_100k(benchmark::State& state) {
  const auto& dados = Dados();
  // Any result other than Intacto marks the benchmark as failed.
  for (auto _ : state)
    if (korv::TestaArquivoDeclaracao(dados.grande) != korv::ResultadoTesta::Intacto)
      state.SkipWithError("arquivo não íntegro");
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(TestaArquivoDeclaracao_100k)->Unit(benchmark::kMillisecond);

// Peak resident memory (KiB) of korv testa on one file, as a whole process.
long PicoKorvTesta(const fs::path& arquivo) {
  // The child sends its standard output to /dev/null and replaces itself with korv testa. It exits
  // with 127 if the exec fails.
  const pid_t filho = ::fork();
  if (filho == 0) {
    const int nulo = ::open("/dev/null", O_WRONLY);
    ::dup2(nulo, 1);
    ::execl(KORV_EXE, KORV_EXE, "testa", arquivo.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage uso{};
  ::wait4(filho, &status, 0, &uso);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? uso.ru_maxrss : -1;
}

void KorvTesta_PeakMemory(benchmark::State& state) {
  const auto& dados = Dados();
  long pequeno = 0;
  long grande = 0;
  for (auto _ : state) {
    pequeno = PicoKorvTesta(dados.pequeno);
    grande = PicoKorvTesta(dados.grande);
  }
  // Only the last iteration's peaks are reported, as counters rather than items.
  if (pequeno < 0 || grande < 0) state.SkipWithError("korv testa falhou");
  state.counters["KiB_100"] = static_cast<double>(pequeno);
  state.counters["KiB_100k"] = static_cast<double>(grande);
}
// Real time is used because the work runs in child processes, outside this process's CPU time.
BENCHMARK(KorvTesta_PeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
