#pragma once
// Fixture of the general-data listing tests: the job "obra" with a data file holding an empty
// construction process and an empty section assignment of every span (and the web distribution
// factor the combination section reads), the CPA file data/listados/hipotesis.CPA (the fifteen
// load cases, case h with the factors h.1 .. h.5 on its *ELU line and h.6 .. h.9, h.0 on its *ELS
// line; "E" the letter of the vehicle, "G" of the others), a writer of listing blocks into a
// scratch file, and the margin and separator the listings start their lines with.

#include <string>
#include <vector>

#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"

inline const std::string listados_margen = "     ";
inline const std::string listados_separador = listados_margen + std::string(74, '_') + "\r\n";

class listados_dg_Obra : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    NumeroSeccionesTipo = 0;  // the deck model's reset leaves the section types alone
    copia_fixture("listados/hipotesis.CPA");
    ArchivoCpa = sistema("hipotesis.CPA");
    std::vector<std::string> datos = {"**PROCESO_CONSTRUCTIVO", "0", "0", "0"};
    const auto vacia = listados_sin_asignacion();
    datos.insert(datos.end(), vacia.begin(), vacia.end());
    listados_datos(datos);
  }
  // **SECCIONES_EN_BARRAS with no assignment line in any span the deck may have.
  static std::vector<std::string> listados_sin_asignacion() {
    std::vector<std::string> l = {"**SECCIONES_EN_BARRAS"};
    l.insert(l.end(), kMaxVanosTablero, "0 0");
    return l;
  }
  // The data file obra.CPA, one CR LF line per entry, then the web distribution factor 1.
  void listados_datos(const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const auto& l : lineas) bytes += l + "\r\n";
    escribe_bytes("obra.CPA", bytes + "**TENSIONES_TANGENCIALES_MIXTAS\r\n1.0 1.0\r\n");
  }
  template <class F>
  std::string escribe(F&& cuerpo) {
    TArchivoTexto f;
    crea_archivo_zir(f, sistema("l.txt"));
    cuerpo(f);
    f.cierra();
    return lee_bytes("l.txt");
  }
};
