/*
 * Computes the per-group summary in memory, then rewrites WResumo. For the previous quarter, the
 * quota credits are first gathered per debit in one query. Each debit of the requested type then
 * adds its ValoresDe amounts to its group's totals. Group names come from TRIBUTO_GRUPO. The
 * delete and the thirteen inserts run in one transaction that is committed only at the end.
 */
#include "debits/resumo/MontaResumo.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

#include "debits/debitos/ValoresDebito.h"

namespace korv {

namespace {

constexpr int kGrupos = 13;
// Credits may exceed a debit by up to 1,00 without a mark.
constexpr Money kTolerancia = Money::FromUnits(-Money::kUnidades);

struct SomaGrupo {
  MoneyTotal debito, credito, saldo, saldoQuotas;
  bool marcado = false;
};

std::string Grupo(int indice) {
  // Builds the two-digit code from a zero-based index: 0 gives "01" and 12 gives "13".
  return std::string(1, static_cast<char>('0' + (indice + 1) / 10)) + static_cast<char>('0' + (indice + 1) % 10);
}

// The index of a stored group "01" … "13"; -1 for anything else.
int IndiceGrupo(const std::string& grupo) {
  // Compares against the thirteen exact codes, so a stored group such as "1" gives -1 and the
  // debit is skipped.
  for (int i = 0; i < kGrupos; ++i)
    if (grupo == Grupo(i)) return i;
  return -1;
}

// Credits linked to the quotas of each previous-quarter debit, read in one pass.
std::unordered_map<std::int64_t, MoneyTotal> CreditosDasQuotas(const Database& db, std::int64_t idDeclaracao) {
  std::unordered_map<std::int64_t, MoneyTotal> creditos;
  db.each("SELECT QUOTA.Id_Debito, QUOTA.Va_Pagamentos_DARF, QUOTA.Va_Compensacao_Com_Darf, "
          "QUOTA.Va_Compensacao_Sem_Darf FROM QUOTA JOIN DEBITO ON DEBITO.Id_Debito = QUOTA.Id_Debito "
          "WHERE DEBITO.Id_Declaracao = ? AND DEBITO.In_Tipo = '2'",
          {idDeclaracao}, [&](const Row& quota) {
            // operator[] starts a zero total at a debit's first quota.
            auto& total = creditos[quota.integer("Id_Debito")];
            for (const char* coluna : {"Va_Pagamentos_DARF", "Va_Compensacao_Com_Darf", "Va_Compensacao_Sem_Darf"})
              total.add(quota.money(coluna));
          });
  return creditos;
}

}  // namespace

bool GrupoComQuotas(const std::string& grupo) { return grupo == "01" || grupo == "05"; }

void MontaResumo(Database& db, std::int64_t idDeclaracao, const std::string& tipo) {
  if (tipo != kResumoMes && tipo != kResumoTrimestreAnterior)
    throw std::invalid_argument("tipo de resumo desconhecido: " + tipo);
  const bool trimestre = tipo == kResumoTrimestreAnterior;
  // The month summary does not read QUOTA.
  const auto quotas = trimestre ? CreditosDasQuotas(db, idDeclaracao) : std::unordered_map<std::int64_t, MoneyTotal>{};

  std::array<SomaGrupo, kGrupos> grupos;
  db.each("SELECT Id_Debito, In_Grupo_Tributo, In_saldo_quotas, Va_Debito, Va_Pagamentos_DARF, "
          "Va_Compensacao_Com_Darf, Va_Compensacao_Sem_Darf, Va_Exigibilidade_Suspensa, "
          "Va_Parcelamento_Formalizado, Va_Deducao_Com_DARF FROM DEBITO WHERE Id_Declaracao = ? AND In_Tipo = ?",
          {idDeclaracao, tipo}, [&](const Row& debito) {
            const int indice = IndiceGrupo(debito.trimmed("In_Grupo_Tributo"));
            if (indice < 0) return;
            auto& g = grupos[static_cast<std::size_t>(indice)];
            const auto valores = ValoresDe(debito);
            g.debito.add(valores.debito);
            g.credito.add(valores.creditos);
            if (trimestre) {
              const auto q = quotas.find(debito.integer("Id_Debito"));
              // A debit with no quotas counts 0 from them.
              const Money daQuota = q == quotas.end() ? Money{} : q->second.value();
              g.saldoQuotas.add(daQuota);
              // The quota credits always go to saldoQuotas. The mark tests the debit less its own
              // credits and its quota credits.
              if (valores.debito - valores.creditos - daQuota < kTolerancia) g.marcado = true;
              return;
            }
            const Money d = valores.debito - valores.creditos;
            // A negative difference adds nothing. In_saldo_quotas chooses the column: for a debit
            // of 500,00 with credits of 200,00, 300,00 goes to saldoQuotas when the flag is set,
            // else to saldo.
            if (d >= Money{}) (debito.flag("In_saldo_quotas") ? g.saldoQuotas : g.saldo).add(d);
            // The comparison is strict. A debit of 100,00 with credits of 101,00 gives -1,00 and
            // is not marked; credits of 101,01 give -1,01 and mark the group.
            if (d < kTolerancia) g.marcado = true;
          });

  std::unordered_map<std::string, std::string> nomes;
  // A group missing from TRIBUTO_GRUPO gets an empty name through nomes[grupo].
  for (const auto& linha : db.query("SELECT In_Grupo_Tributo, No_Grupo_Tributo FROM TRIBUTO_GRUPO"))
    nomes[linha.trimmed("In_Grupo_Tributo")] = linha.text("No_Grupo_Tributo");

  Transaction transacao(db);
  // The whole table is cleared, so WResumo holds only the summary built last.
  db.execute("DELETE FROM WResumo");
  for (int i = 0; i < kGrupos; ++i) {
    const auto grupo = Grupo(i);
    const auto& g = grupos[static_cast<std::size_t>(i)];
    db.execute("INSERT INTO WResumo (In_Grupo, Co_Grupo, Va_Debito, Va_Credito, Va_Saldo, Asterix, "
               "Va_Saldo_em_Quotas) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {grupo, nomes[grupo], g.debito.value(), g.credito.value(), g.saldo.value(), g.marcado ? "*" : "",
                GrupoComQuotas(grupo) ? Param(g.saldoQuotas.value()) : Param(nullptr)});
  }
  transacao.commit();
}

}  // namespace korv
