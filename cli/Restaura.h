#pragma once
// korv restaura ARQ…: restores backup copies in the order given, a folder
// standing for its copy files in name order, as the restore screen does.
// Standard output, one line per file: the masked CNPJ, the month ("MAR
// 2020"), the outcome (restaurada or substituída and the new id, mantida,
// alterada, versão não aceita, não restaurada, não processada),
// tab-separated. Standard error: the messages. Answers 0 when every file was
// restored or kept, 1 otherwise. Throws ErroPasta when the program folder
// cannot be used.
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace korv {

// The answer to replacing a declaration of the same key: neither cancels the run.
enum class SubstituicaoRestaura { Pergunta, Substitui, Mantem };

int Restaura(const std::filesystem::path& pasta, const std::vector<std::filesystem::path>& arquivos,
             SubstituicaoRestaura substituicao, std::ostream& saida, std::ostream& erros);

}  // namespace korv
