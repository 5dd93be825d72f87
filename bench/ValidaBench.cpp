// korv valida over a list of a million values on standard input, as a whole
// process, against the floor of a plain loop doing the same check over the
// same file in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/validadores/Identificadores.h"

namespace {

namespace fs = std::filesystem;

constexpr long kLinhas = 1'000'000;

// The input list and the output file, in a folder removed at the end.
class Arquivos {
 public:
  Arquivos() : pasta_(fs::temp_directory_path() / ("korv-valida-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(pasta_);
    std::ofstream out(lista());
    for (long i = 0; i < kLinhas; ++i) {
      auto s = std::to_string(11222333000181ULL + static_cast<unsigned long long>(i) * 7919);
      out << std::string(14 - std::min<std::size_t>(14, s.size()), '0') << s << '\n';
    }
  }
  ~Arquivos() {
    std::error_code ignorado;
    fs::remove_all(pasta_, ignorado);
  }
  fs::path lista() const { return pasta_ / "lista.txt"; }
  fs::path saida() const { return pasta_ / "saida.txt"; }

 private:
  fs::path pasta_;
};

const Arquivos& Dados() {
  static const Arquivos arquivos;
  return arquivos;
}

void Floor_CheckDigitLoop(benchmark::State& state) {
  const auto& dados = Dados();
  for (auto _ : state) {
    std::ifstream in(dados.lista());
    std::string linha, saida;
    while (std::getline(in, linha)) {
      saida += linha;
      saida += korv::ValidaCNPJ(linha) ? "\t1\n" : "\t0\n";
    }
    std::ofstream(dados.saida()) << saida;
  }
  state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(Floor_CheckDigitLoop)->Unit(benchmark::kMillisecond);

void KorvValida_Process(benchmark::State& state) {
  const auto& dados = Dados();
  const auto comando = std::string("'") + KORV_EXE + "' valida cnpj < '" + dados.lista().string() + "' > '" +
                       dados.saida().string() + "'";
  for (auto _ : state)
    if (std::system(comando.c_str()) != 0) state.SkipWithError("korv valida falhou");
  state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(KorvValida_Process)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
