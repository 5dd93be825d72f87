#include "core/inicio/Inicializacao.h"

#include <sqlite3.h>

#include <system_error>

#include "core/acesso/Credentials.h"
#include "core/acesso/Workgroup.h"
#include "core/inicio/AberturaPasta.h"
#include "core/inicio/Manutencao.h"
#include "core/inicio/Recuperacao.h"
#include "core/mensagens/TrataErro.h"
#include "core/platform/ErrorNumbers.h"
#include "core/platform/FileSystem.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

constexpr int kCritico = estilo::kCritical;
constexpr int kContaInvalida = 3029;

// Messages shown before the session opens read the database on their own,
// read-only connection.
class MensagensAvulsas {
 public:
  MensagensAvulsas(const fs::path& banco, UserInterface& ui) : ui_(ui) {
    try {
      db_ = std::make_unique<Database>(banco, Database::Mode::ReadOnly);
      mensagens_ = std::make_unique<Mensagens>(*db_, ui_);
      mensagens_->setModoInteracao(ModoInteracao::Menu);
    } catch (const ErroBanco&) {
      // Without a readable file the message texts fall back to their code.
    }
  }
  // A file too damaged to give its texts still gets the message shown, by its code.
  void mostra(const std::string& codigo, int estilo, const std::vector<std::string>& parametros = {}) {
    std::string detalhe;
    if (mensagens_) {
      try {
        mensagens_->MostraMensagem(codigo, estilo, {}, parametros);
        return;
      } catch (const ErroBanco& e) {
        detalhe = std::string("\r\n") + e.what();
      }
    }
    ui_.showMessage(
        PreencheParametros("**** Mensagem não disponível **** \r\n Código: " + codigo, parametros) + detalhe, estilo,
        kTituloPrograma);
  }
  void trataErro(int numero, const std::string& descricao) {
    if (mensagens_) {
      try {
        TrataErro(*mensagens_, numero, descricao);
        return;
      } catch (const ErroBanco&) {
        // Reported below with the original description.
      }
    }
    ui_.showMessage(descricao + " - " + std::to_string(numero), kCritico, kTituloPrograma);
  }

 private:
  UserInterface& ui_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<Mensagens> mensagens_;
};

// Opening a workspace: 0 when the account may open the database, 1 when the
// workgroup file is missing (after saying so), else the engine's number.
int AbreWorkspace(const fs::path& dir, const std::string& arquivoGrupo, const Credentials& conta,
                  MensagensAvulsas& mensagens) {
  if (arquivoGrupo.empty()) return 0;
  const auto arquivo = dir / arquivoGrupo;
  if (!fs::exists(arquivo)) {
    mensagens.mostra("999994", kCritico, {arquivo.string()});
    return 1;
  }
  return WorkgroupAccepts(arquivo, conta) ? 0 : kContaInvalida;
}

void Mostra(UserInterface& ui, const std::string& texto, int estilo = kCritico) {
  ui.showMessage(texto, estilo, kTituloPrograma);
}

std::unique_ptr<Programa> Inicia(const fs::path& diretorio, UserInterface& ui, MachineProbe& maquina) {
  const fs::path dir = diretorio.has_filename() ? diretorio : diretorio.parent_path();

  if (IsNetworkFolder(dir)) {
    Mostra(ui, "O programa KORV Mensal 3.8  não pode ser executado a partir do diretório " + dir.string() + " ." +
                   "\nInstale novamente o programa num diretório válido.");
    return nullptr;
  }
  std::error_code erroPasta;
  fs::current_path(dir, erroPasta);

  std::unique_ptr<InstanceLock> lock;
  try {
    lock = TravaPasta(dir);
  } catch (const ErroPasta& e) {
    if (e.falha() != FalhaPasta::ProgramaAberto) throw;
    ui.showMessage("Já existe uma seção aberta para o aplicativo. ", estilo::kInformation + estilo::kSystemModal,
                   "KORV Mensal 3.8  - Declaração de Débitos e Créditos Tributários Federais.");
    return nullptr;
  }

  const auto criticas = CriticaConfiguracaoRegional(maquina.regionalSettings());
  for (const auto& texto : criticas) Mostra(ui, texto);
  if (!criticas.empty()) return nullptr;

  for (const char* fonte : {"Arial", "MS Sans Serif"}) {
    if (maquina.hasFont(fonte)) continue;
    Mostra(ui, std::string("Para o sistema funcionar corretamente, desmarque a opção ''Mostrar somente as TrueTypes "
                           "nos programas de meu computador'' ou, se for o caso, instale a fonte '") +
                   fonte + "', a partir da opção 'Fontes' do 'Painel de Controle'.");
    return nullptr;
  }

  if (!fs::exists(dir / kArquivoAjuda)) {
    Mostra(ui, "Reinstale o Programa KORV Mensal 3.8\nArquivo do sistema, " + (dir / kArquivoAjuda).string() +
                   " não encontrado. Sistema corrompido.");
    return nullptr;
  }

  if (maquina.screenWidth() < 800)
    Mostra(ui, "É recomendável que o monitor de vídeo esteja configurado para: \r\n    Resolução de 800 x 600 "
               "pixels (fontes pequenas) e, no mínimo, com 256 cores.");

  const auto banco = dir / kArquivoBanco;
  VerificaArquivoBanco(banco);

  // A file the engine cannot repair is not used: one message says so and what to do.
  if (const auto erros = ReparaBanco(banco); !erros.empty()) {
    const auto& erro = erros.front();
    if (erro.numero != SQLITE_CORRUPT) throw ClassificaErroBanco(ErroBanco(erro.numero, erro.descricao), banco);
    throw BancoDanificado(banco, "não foi possível reparar o Banco de Dados: " + erro.descricao);
  }

  Settings settings;
  try {
    settings = Settings::Load(dir / kArquivoConfiguracao);
  } catch (const std::runtime_error& e) {
    Mostra(ui, std::string(e.what()) + "\nReinstale o programa KORV Mensal 3.8.");
    return nullptr;
  }

  {
    MensagensAvulsas avulsas(banco, ui);
    const auto manutencao = MaintenanceCredentials(settings).value_or(Credentials{});
    const int erro = AbreWorkspace(dir, kArquivoGrupoTrabalho, manutencao, avulsas);
    if (erro == kContaInvalida) {
      avulsas.trataErro(erro, "Conta de manutenção do banco de dados não reconhecida");
    } else if (erro == 0) {
      try {
        CompactaBanco(banco);
      } catch (const fs::filesystem_error& e) {
        avulsas.trataErro(NumeroErro(e.code(), banco), e.what());
      } catch (const ErroBanco& e) {
        avulsas.trataErro(1000, e.what());
      }
    }
  }

  const auto trabalho = WorkingCredentials(settings).value_or(Credentials{});

  std::unique_ptr<Programa> programa;
  {
    MensagensAvulsas avulsas(banco, ui);
    const int erro = AbreWorkspace(dir, kArquivoGrupoTrabalho, trabalho, avulsas);
    if (erro == kContaInvalida) avulsas.trataErro(erro, "Conta de trabalho do banco de dados não reconhecida");
    if (erro == 0) {
      try {
        programa = std::make_unique<Programa>(dir, std::move(lock), Database(banco, Database::Mode::ReadWrite), ui,
                                              std::move(settings));
      } catch (const ErroBanco& e) {
        throw ClassificaErroBanco(e, banco);
      }
    }
    if (!programa) {
      avulsas.mostra("998007", kCritico);
      return nullptr;
    }
    try {
      programa->estado.anoExercicio = LeHeader(programa->db).trimmed("AnoExercicio");
    } catch (const ErroPasta& e) {
      if (e.falha() != FalhaPasta::OutraVersao) throw;
      avulsas.mostra("998007", kCritico);
      return nullptr;
    }
  }

  auto& estado = programa->estado;
  estado.correntes.esvazia();
  try {
    RecuperaOperacoesInterrompidas(programa->db);

    std::error_code erroCriacao;
    fs::create_directories(estado.pastaDeclaracoesGravadas(), erroCriacao);
    if (erroCriacao)
      TrataErro(programa->mensagens, NumeroErro(erroCriacao, estado.pastaDeclaracoesGravadas()),
                erroCriacao.message());

    AtualizaContadores(estado, programa->db);
    CarregaCaches(estado, programa->db);
  } catch (const ErroBanco& e) {
    throw ClassificaErroBanco(e, banco);
  }
  programa->mensagens.setModoInteracao(ModoInteracao::Edicao);
  return programa;
}

}  // namespace

std::unique_ptr<Programa> IniciaPrograma(const fs::path& diretorio, UserInterface& ui, MachineProbe& maquina) {
  try {
    return Inicia(diretorio, ui, maquina);
  } catch (const ErroPasta& e) {
    Mostra(ui, e.what());
  } catch (const std::exception& e) {
    Mostra(ui, std::string("Não foi possível iniciar o programa KORV Mensal 3.8: ") + e.what());
  }
  return nullptr;
}

}  // namespace korv
