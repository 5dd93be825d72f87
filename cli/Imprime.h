#pragma once
// korv imprime ID… --pdf ARQ [--debitos D,…]: prints the declarations, in
// the order given and each complete, into the PDF file ARQ, or (one ID) only
// the debits D in that order; "path<tab>pages" goes to standard output, the
// messages to standard error. Answers 0 when the file was written; 1 when an
// id is unknown, a debit is not the declaration's, --debitos comes with
// several ids, or the file was not written (nothing is left at ARQ then).
//
// korv imprime ID --lista-debitos: the debits the selection screen lists,
// one a line: id, code, "Débito"/"Quotas", period and amount, tab-separated.
//
// Both throw ErroPasta when the folder cannot be used.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "printing/motor/DocumentoPdf.h"

namespace korv {

int Imprime(const std::filesystem::path& pasta, const std::vector<std::int64_t>& ids,
            const std::filesystem::path& arquivo, const std::optional<std::vector<std::int64_t>>& debitos,
            const AbrePdf& abre, std::ostream& saida, std::ostream& erros);

int ListaDebitosImpressao(const std::filesystem::path& pasta, std::int64_t id, std::ostream& saida,
                          std::ostream& erros);

}  // namespace korv
