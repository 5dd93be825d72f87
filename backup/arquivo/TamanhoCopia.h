#pragma once
// Sizes of copies and of free space as the screens show them.
#include <cstdint>
#include <string>

namespace korv {

// "1.023 Byte(s)", "1,0 KByte(s)", "1,00 MByte(s)", "1,000 GByte(s)": bytes up
// to 1023, then KiB to 1048575, MiB to 1073741823, GiB above; pt-BR separators,
// rounded half up.
std::string RotuloTamanho(std::uint64_t bytes);

}  // namespace korv
