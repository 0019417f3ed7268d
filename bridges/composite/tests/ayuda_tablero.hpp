#pragma once
// Shared fixture of the deck-model reader tests: the temporary project folder of PruebaConCarpeta
// holding the job "obra" (data file obra.CPA, CPA file hipotesis.CPA, setting-out obra.re1, all
// from data/tablero/, CR LF), the program folder's tables beside the sources, and the deck model
// emptied before and after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"
#include "common/tests/ayuda_pruebas.hpp"

// A progress log and a status bar that keep what they are given.
struct tablero_RegistroProgreso : SalidaProgreso, SalidaEstado {
  std::vector<std::string> lineas;
  std::vector<std::string> estados;
  void limpia_progreso() override { lineas.clear(); }
  void anade_linea_progreso(const std::string& t) override { lineas.push_back(t); }
  void cambia_linea_progreso(int, const std::string& t) override { lineas.push_back(t); }
  void muestra_estado(const std::string& t) override { estados.push_back(t); }
};

// Runs one step of a pre-process: a step that halts or shows a message fails the test, naming the
// step (a halt goes on out of here).
template <class Paso>
void tablero_paso(const std::string& nombre, Paso paso) {
  avisos_registrados().limpia();
  try {
    paso();
  } catch (const ErrorPeticion& e) {
    const auto textos = avisos_registrados().textos();
    ADD_FAILURE() << nombre << ": " << e.what() << " ("
                  << (textos.empty() ? std::string() : textos.back()) << ")";
    throw;
  }
  for (const std::string& t : avisos_registrados().textos()) ADD_FAILURE() << nombre << ": " << t;
}

class tablero_Prueba : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    CalculaLuzMediaTablero = nullptr;
    const auto fuentes = std::filesystem::path(RAIZ_FUENTES);
    CarpetaPrograma = ruta_sistema(fuentes / "data");
    usa();
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    CalculaLuzMediaTablero = nullptr;
    PruebaConCarpeta::TearDown();
  }
  // The job's three files, each with whole lines changed.
  void usa(const Cambios& datos = {}, const Cambios& cpa = {}, const Cambios& re1 = {}) {
    copia_fixture("tablero/obra.CPA", datos);
    copia_fixture("tablero/hipotesis.CPA", cpa);
    copia_fixture("tablero/obra.re1", re1);
    ArchivoDatos = sistema("obra.CPA");
    ArchivoCpa = sistema("hipotesis.CPA");
  }
  // Writes the data file from its lines (CR LF), for a block the fixture does not hold.
  void datos_lineas(const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const auto& l : lineas) bytes += l + "\r\n";
    escribe_bytes("obra.CPA", bytes);
  }
  tablero_RegistroProgreso registro_;
};

// The chained job of data/cadena/ (obra.CPA, hipotesis.CPA, obra.re1; see
// prueba_preproceso_cadena.cpp), its data file with whole lines changed by `datos`, and what
// opening it leaves: its files and the folder of the external analyses. The pre-process values
// that live outside the deck model start, and are left, as a new session has them.
class cadena_Obra : public tablero_Prueba {
 protected:
  explicit cadena_Obra(Cambios datos = {}) : datos_(std::move(datos)) {}
  void SetUp() override {
    tablero_Prueba::SetUp();
    // From this folder's fixtures, whichever test folder runs it.
    const std::string cadena = std::string(RAIZ_FUENTES) + "/bridges/composite/tests/data/cadena/";
    copia_fixture(cadena + "obra.CPA", datos_);
    copia_fixture(cadena + "hipotesis.CPA");
    copia_fixture(cadena + "obra.re1");
    ArchivoDatos = sistema("obra.CPA");
    ArchivoCpa = sistema("hipotesis.CPA");
    CarpetaKalmor = sistema() + "\\";
    cadena_limpia();
  }
  void TearDown() override {
    cadena_limpia();
    tablero_Prueba::TearDown();
  }
  static void cadena_limpia() {
    PesoRigidizadores = 50.0;
    TipoImpacto = SubtipoImpacto = 0;
    ParametroImpacto1 = ParametroImpacto2 = 0.0;
    AnchoTableroPuntos.llena(0.0);
    AnchosTablero.llena(0.0);
    PesoPropioMetalica = PesoPropioLosaInferior = PesoPropioLosaSuperior = 0.0;
  }

 private:
  Cambios datos_;
};
