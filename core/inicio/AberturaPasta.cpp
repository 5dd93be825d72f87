#include "core/inicio/AberturaPasta.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/acesso/Credentials.h"
#include "core/acesso/Workgroup.h"
#include "core/estado/EstadoPrograma.h"
#include "core/inicio/Recuperacao.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

const std::string kReinstale = "Reinstale o programa KORV Mensal 3.8.";

ErroPasta SemPermissao(const fs::path& caminho) {
  return {FalhaPasta::SemPermissao,
          "Sem permissão para ler e gravar " + caminho.string() +
              ".\nPeça essa permissão ao administrador do computador, ou instale o programa KORV Mensal 3.8 numa "
              "pasta em que você possa gravar. Nada foi alterado."};
}

bool FaltaPermissao(int erro) { return erro == EACCES || erro == EPERM || erro == EROFS; }

// The access the effective user has, as the engine will need it.
void ExigeAcesso(const fs::path& caminho, int modo) {
  if (::faccessat(AT_FDCWD, caminho.c_str(), modo, AT_EACCESS) != 0 && FaltaPermissao(errno))
    throw SemPermissao(caminho);
}

}  // namespace

ErroPasta BancoDanificado(const fs::path& banco, const std::string& motivo) {
  return {FalhaPasta::BancoDanificado,
          "O arquivo " + banco.string() + " não é um banco de dados do KORV Mensal 3.8 ou está danificado (" + motivo +
              ").\nNão o apague: guarde-o em outro lugar (talvez ainda possa ser recuperado) e ponha no lugar "
              "dele uma cópia de segurança do arquivo " + kArquivoBanco +
              ". Sem cópia, reinstale o programa KORV Mensal 3.8, que cria um banco de dados vazio."};
}

ErroPasta ClassificaErroBanco(const ErroBanco& erro, const fs::path& banco) {
  switch (erro.codigo() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {FalhaPasta::BancoOcupado,
              "O banco de dados " + banco.string() +
                  " está bloqueado por outro programa que o usa neste momento.\nO arquivo não está danificado: "
                  "feche o programa que o está usando e tente de novo daqui a pouco."};
    case SQLITE_NOTADB: return BancoDanificado(banco, "o conteúdo não é de um banco de dados");
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: return BancoDanificado(banco, "a estrutura do arquivo está corrompida");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: return SemPermissao(banco);
    case SQLITE_FULL:
      return {FalhaPasta::DiscoCheio, "Não há espaço livre no disco do banco de dados " + banco.string() +
                                          ".\nLibere espaço no disco e tente de novo."};
    default:
      return {FalhaPasta::Banco, "Não foi possível usar o banco de dados " + banco.string() + ": " + erro.what() +
                                     " (erro " + std::to_string(erro.codigo()) + ")."};
  }
}

std::unique_ptr<InstanceLock> TravaPasta(const fs::path& pasta) {
  auto lock = std::make_unique<InstanceLock>(pasta);
  if (lock->acquired()) return lock;
  if (lock->heldElsewhere())
    throw ErroPasta(FalhaPasta::ProgramaAberto, "O programa KORV Mensal 3.8 está aberto na pasta " + pasta.string() +
                                                    " (ou outro korv trabalha nela). Feche-o e tente de novo.");
  if (FaltaPermissao(lock->error())) throw SemPermissao(pasta);
  throw ErroPasta(FalhaPasta::Banco, "Não foi possível reservar a pasta " + pasta.string() + ": " +
                                         std::strerror(lock->error()) + ".");
}

void VerificaArquivoBanco(const fs::path& banco) {
  std::error_code erro;
  const bool existe = fs::exists(banco, erro);
  if (erro && FaltaPermissao(erro.value())) throw SemPermissao(banco.parent_path());
  if (!existe)
    throw ErroPasta(FalhaPasta::BancoAusente, "O banco de dados " + banco.string() +
                                                  " não foi encontrado.\nReinstale o programa KORV Mensal 3.8 para "
                                                  "recriá-lo.");
  // The engine writes its journal beside the file.
  ExigeAcesso(banco.parent_path().empty() ? fs::path(".") : banco.parent_path(), W_OK | X_OK);
  ExigeAcesso(banco, R_OK | W_OK);
  if (fs::file_size(banco, erro) == 0 && !erro) throw BancoDanificado(banco, "o arquivo está vazio");
  try {
    Database db(banco, Database::Mode::ReadWrite);
    db.execute("BEGIN IMMEDIATE");
    const bool temHeader = db.hasTable("HEADER");
    db.execute("ROLLBACK");
    if (!temHeader) throw BancoDanificado(banco, "falta a tabela HEADER");
  } catch (const ErroBanco& e) {
    throw ClassificaErroBanco(e, banco);
  }
}

Row LeHeader(const Database& db) {
  std::optional<Row> header;
  try {
    header = db.first("SELECT Versao, AnoExercicio FROM HEADER");
  } catch (const ErroBanco& e) {
    throw ClassificaErroBanco(e, db.file());
  }
  if (!header)
    throw ErroPasta(FalhaPasta::SemHeader,
                    "O banco de dados " + db.file().string() +
                        " não tem o registro da sua versão (a tabela HEADER está vazia) e não pode ser usado. Nada "
                        "foi alterado.\nPonha no lugar dele uma cópia de segurança do arquivo " + kArquivoBanco +
                        " ou reinstale o programa KORV Mensal 3.8.");
  const auto versao = header->text("Versao");
  if (versao != kChaveVersao)
    throw ErroPasta(FalhaPasta::OutraVersao, "O banco de dados " + db.file().string() + " é de outra versão (" +
                                                 versao + "; esperada " + kChaveVersao + "). Nada foi alterado.");
  return std::move(*header);
}

Settings VerificaContas(const fs::path& pasta) {
  Settings settings;
  try {
    settings = Settings::Load(pasta / kArquivoConfiguracao);
  } catch (const std::runtime_error& e) {
    throw ErroPasta(FalhaPasta::Configuracao, std::string(e.what()) + "\n" + kReinstale);
  }
  const auto contas = pasta / kArquivoGrupoTrabalho;
  if (!fs::exists(contas))
    throw ErroPasta(FalhaPasta::ContasAusentes,
                    "O arquivo de contas " + contas.string() + " não foi encontrado.\n" + kReinstale);
  bool aceita = false;
  try {
    aceita = WorkgroupAccepts(contas, WorkingCredentials(settings).value_or(Credentials{}));
  } catch (const std::runtime_error& e) {
    throw ErroPasta(FalhaPasta::ContaRecusada, std::string(e.what()) + "\n" + kReinstale);
  }
  if (!aceita)
    throw ErroPasta(FalhaPasta::ContaRecusada, "A conta de trabalho do banco de dados não é reconhecida pelo arquivo "
                                               "de contas " + contas.string() + ".\n" + kReinstale);
  return settings;
}

PastaAberta AbrePastaPrograma(const fs::path& pasta) {
  std::error_code erro;
  if (!fs::is_directory(pasta, erro))
    throw ErroPasta(FalhaPasta::PastaAusente, "A pasta " + pasta.string() + " não existe.");
  auto lock = TravaPasta(pasta);
  const auto banco = pasta / kArquivoBanco;
  VerificaArquivoBanco(banco);
  auto settings = VerificaContas(pasta);
  try {
    Database db(banco, Database::Mode::ReadWrite);
    LeHeader(db);
    RecuperaOperacoesInterrompidas(db);
    return {std::move(lock), std::move(db), std::move(settings)};
  } catch (const ErroBanco& e) {
    throw ClassificaErroBanco(e, banco);
  }
}

}  // namespace korv
