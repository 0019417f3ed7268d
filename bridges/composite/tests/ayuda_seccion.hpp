#pragma once
// Shared fixture of the composite-section and combination-table tests: the temporary folder of
// PruebaConCarpeta as the current and project folder, the program folder's tables beside the
// sources (data/, where "IH.PER" lies), the deck model emptied before and after each test, and the
// deck materials the section reader takes its part values from:
//   structural steel fy 3550, gamma 1.1, E 2100000; concrete fck 350, gamma 1.5, model 1;
//   reinforcement fyk 5100, gamma 1.15 (kg/cm2).

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_pruebas.hpp"

// A status bar that keeps what it is given.
struct seccion_RegistroEstado : SalidaEstado {
  std::vector<std::string> estados;
  void muestra_estado(const std::string& t) override { estados.push_back(t); }
};

class seccion_Prueba : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_tablero();
    CarpetaProyecto = sistema() + "\\";
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    FyAcero = 3550.0;
    GammaAcero = 1.1;
    ModuloAcero = 2100000.0;
    FckHormigon = 350.0;
    GammaHormigon = 1.5;
    ModeloEc = 1;
    FykArmadura = 5100.0;
    GammaArmadura = 1.15;
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    PruebaConCarpeta::TearDown();
  }

  // Writes `lineas` ended by CR LF as a file of the temporary folder; its system path.
  std::string seccion_escribe(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const auto& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
    return sistema(nombre);
  }

  // Reads the part-count line and the parts from the given lines.
  seccion_mixta seccion_lee_lineas(const std::vector<std::string>& lineas) {
    const std::string ruta = seccion_escribe("partes.txt", lineas);
    TArchivoTexto f;
    f.asigna(ruta);
    EXPECT_TRUE(f.abre_lectura());
    seccion_mixta s;
    lee_partes_seccion_mixta(s, f);
    return s;
  }

  // What a file written by `escribe` holds, as bytes.
  template <class Escritura>
  std::string seccion_escrito(Escritura escribe) {
    TArchivoTexto f;
    f.asigna(sistema("salida.txt"));
    EXPECT_TRUE(f.crea());
    escribe(f);
    f.cierra();
    return lee_bytes("salida.txt");
  }
};
