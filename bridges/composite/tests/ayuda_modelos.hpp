#pragma once
// Shared fixture of the construction-process and deck-model tests: a one-span deck of 20 m in ten
// bars (five Vasmo bars, six nodes) in the temporary project folder "obra", with the model
// folders made, one section (a steel web, a top slab with haunch, a reinforcement layer) at every
// bar end of SECINIEF.MIX / SECFINEF.MIX, the effective and type tables EFBR.RES, SECB.RES and
// SECF.RES (every centroid 0.80 m below the top), and the data file's construction process given
// by each test.

#include <string>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

class modelos_Prueba : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    avisos_registrados().limpia();
    crea_carpeta(sistema("obraNF.$VM"));
    crea_carpeta(sistema("obraF.$VM"));
    NumeroVanos = 1;
    DivisionesVano = 10;
    NumeroBarrasTablero = 10;
    LongitudVano[1] = 20.0;
    FckHormigon = 350.0;
    FyAcero = 3550.0;
    FykArmadura = 5100.0;
    ModuloArmadura = ModuloAcero = 2.1e6;
    ModeloEc = 1;
    GammaAcero = 1.1;
    GammaHormigon = 1.5;
    GammaArmadura = 1.15;
    PesoPropioMetalica = 2.0;
    PesoPropioLosaInferior = 0.0;
    PesoPropioLosaSuperior = 5.0;
    for (int k = 1; k <= 10; ++k) AnchoTableroPuntos[k] = 1200.0;
    CargasTablero.carga_muerta_repartida[1] = 0.2;
    for (int j = 1; j <= 10; ++j) TipoSeccionInicioBarra[1][j] = TipoSeccionFinBarra[1][j] = 1;
    modelos_escribe_secciones();
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    PruebaConCarpeta::TearDown();
  }

  static std::string modelos_crlf(const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const auto& l : lineas) bytes += l + "\r\n";
    return bytes;
  }
  // The data file holding only the construction-process block.
  void modelos_proceso(const std::vector<std::string>& lineas) {
    std::vector<std::string> todo = {"**PROCESO_CONSTRUCTIVO"};
    todo.insert(todo.end(), lineas.begin(), lineas.end());
    escribe_bytes("obra.CPA", modelos_crlf(todo));
  }

  // The section files and tables of a deck of `vanos` spans of ten bars, every section alike.
  void modelos_escribe_secciones(int vanos = 1) {
    const auto bloque = [](int n) {
      return modelos_crlf({"", "", "*SEC_MIX_" + std::to_string(n), " 3",
                           "2   1.00 100.00   0.00  20.00  50.00 1",
                           "1  200.0   50.0   60.0   10.0   20.0   20.0   20.0    0.0    0.0",
                           "3    1.1   10.0    5.0    0.0"});
    };
    std::string ini, fin;
    for (int n = 1; n <= 10 * vanos; ++n) ini += bloque(n);
    for (int n = 2; n <= 10 * vanos + 1; ++n) fin += bloque(n);
    escribe_bytes("SECINIEF.MIX", ini);
    escribe_bytes("SECFINEF.MIX", fin);
    const std::string sep(74, '_');
    std::vector<std::string> ef = {sep, " Vano Barra   cdg        Ar        Iy        Iz         Ix  Sit",
                                   sep, sep};
    for (int v = 1; v <= vanos; ++v)
      for (int e = 1; e <= 10; ++e)
        for (const char* sit : {"ini", "fin"}) {
          ef.push_back("");
          ef.push_back("    " + std::to_string(v) + std::string(e < 10 ? "    " : "   ") +
                       std::to_string(e) + "      0.80      0.50      0.10      0.10      0.10\t" +
                       sit);
        }
    escribe_bytes("obraEFBR.RES", modelos_crlf(ef));
    const std::vector<std::string> tabla = {
        sep, "Sección   cdg        Ar        Iy       Iz        Ix",
        "           m         m2      E-02 m4  E-02 m4   E-02 m4", sep, "",
        "        1      0.80      0.50      0.10      0.10      0.10"};
    escribe_bytes("obraSECB.RES", modelos_crlf(tabla));
    escribe_bytes("obraSECF.RES", modelos_crlf(tabla));
  }
};
