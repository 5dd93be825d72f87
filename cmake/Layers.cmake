# The source folders from the bottom up. A file may include headers of its own
# layer and of the layers before it, never of a later one; below ui/ no Qt.
# Folders of one layer share a line, separated by spaces. A new folder is added here, in its place, before it can be built on.
set(KORV_LAYERS
  "core/base"
  "core/platform"
  "core/db"
  "core/validadores"
  "core/acesso core/mensagens core/consultas core/estado core/inicio core/navegacao"
  "core/criticas"
  "core/regras"
  "declarations"
  "debits"
  "verification"
  "delivery"
  "import"
  "backup"
  "printing"
  "cli"
  "ui"
  "app"
  "tools"
)
set(KORV_FIRST_QT_LAYER "ui")
