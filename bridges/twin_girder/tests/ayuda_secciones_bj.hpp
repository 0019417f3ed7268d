#pragma once
// Shared fixture of the section-step tests: a small twin-girder job written into a fresh folder.
//
// The job ("obra"): two girders 6 m apart (a straight deck 12 m wide, 3 m cantilevers), one span
// of 40 m cut into 4 divisions, so stations 1 .. 5 at abscissas 0, 10, 20, 30, 40. One top slab
// over the whole deck (a 0.20, b 0.10, c 0.50, d 0.80, e 0.10), a bottom slab 0.25 m thick over
// 0 .. 10 (stations 1 and 2 have it, 3 .. 5 do not), constant depth 2.0 m, one top and one
// bottom reinforcement layer, and the plates of each girder in this order: top flange (code 0,
// 600 x 30 mm under the slab, Yo 0.30 m), bottom flange (code 7, 800 x 40 mm), web (code 1,
// 16 mm) and a longitudinal stiffener (code 6, 150 x 12 mm, 0.50 m below the top face).
// The intermediate diaphragm has 2 profiles and 3 diaphragms in the span; no interior support,
// so no lintel and no pier shaft sections.
//
// A test changes a line with `cambia` (before `escribe_obra`), or writes its own lines.
//
// Also: the fields of a listing row, and the fixture of the tests of a single section writer
// (PruebaCarpetaK4BJ), whose files go to the job folder of the frame program.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

// Line k after the line `cab` of the job replaced by `nuevo` (k = 0 replaces `cab` itself).
struct CambioObraSeccionesBJ {
  std::string cab;
  int k;
  std::string nuevo;
};

// The job data file's lines.
inline std::vector<std::string> obra_secciones_bj() {
  return {
      "Obra de prueba de secciones",
      "**TIPO_DE_ESTRUCTURA",
      "BIJACENA",
      "**DATOS_GENERALES",
      "1 4",
      "[TABLERO VIGAS BJ m]",
      "2",
      "3.0 3.0",
      "[DIAFRAGMA INTERMEDIO BJ mm]",
      "1",
      "2",
      "300 10 200 12 0 0 150/SUP",
      "300 10 200 12 0 0 150/INF",
      "3",
      "linea sin leer",
      "100 10 50 8 5",
      "[DIAFRAGMA APOYOS BJ mm]",
      "1",
      "1",
      "400 12 300 15 0 0 200/INF",
      "101 11 51 9",
      "1",
      "1",
      "400 12 300 15 0 0 200/INF",
      "101 11 51 9",
      "[DINTEL TIPO BJ m]",
      "1",
      "1",
      "2.0 1.5",
      "[DEFINICION DINTEL BJ m]",
      "**PILAS_SECCIONES_TIPO",
      "1",
      "0",
      "2.0",
      "0",
      "12 0.032",
      "1",
      "**DEFINICION_PILAS",
      "0",
      "0",
      "**CARACTERISTICAS_MATERIALES",
      "1.35 1.5 1.6",
      "150 300 250 250 1.5",
      "5100 1.15 2100000",
      "19000 1.15 2000000",
      "3550 1.1 2100000",
      "2750 3550",
      "300",
      "**MODELO_EC",
      "1",
      "**PARAMETROS_REOLOGICOS",
      "350 2.5 0.8",
      "[LOSA SUPERIOR BJ m]",
      "1",
      "0.20 0.10 0.50 0.80 0.10 0 40",
      "[LOSA INFERIOR BJ m]",
      "1",
      "0.25 0 10",
      "[ARMADURA PASIVA LOSA SUPERIOR BJ m]",
      "1",
      "1",
      "f16a0.20 0.05 0 40",
      "[ARMADURA PASIVA LOSA INFERIOR BJ m]",
      "1",
      "1",
      "f12a0.20 0.04 0 10",
      "[CANTO m]",
      "1",
      "0 2.0 0 40",
      "[CHAPAS BJ mm, m]",
      "4",
      "0-Ala superior",
      "1",
      "600 30 0 0.30 0 40",
      "7-Ala inferior",
      "1",
      "800 40 0 0 40",
      "1-Alma",
      "1",
      "16 0 0 40",
      "6-Rigidizador",
      "1",
      "150 12 0 0.50/SUP 0 40",
      "**PROCESO_CONSTRUCTIVO",
      "1",
      "1",
      "1 4",
      "1",
      "28",
      "1",
      "1 1",
      "1",
      "28",
      "1",
      "1 4",
  };
}

// The setting-out of `estaciones` stations 10 m apart along the Y axis (chainage 1000 at station
// 1), 12 m wide, transverse line square to the axis.
inline std::string replanteo_secciones_bj(int estaciones) {
  std::string s = "Replanteo de la obra\r\n**REPLANTEO_EN_PLANTA\r\n";
  for (int i = 1; i <= estaciones; ++i) {
    const int y = 10 * (i - 1);
    s += std::to_string(i) + " " + std::to_string(1000 + y) + ".000 500.000 " +
         std::to_string(2000 + y) + ".000 0.0000 300.0000 12.000 0.000\r\n";
  }
  return s;
}

// The fields of a listing row, split at blanks.
inline std::vector<std::string> campos_fila_bj(const std::string& linea) {
  TCampos c;
  int n = 0;
  separa_campos(linea, ' ', n, c);
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(c[i]);
  return v;
}

// A fresh folder with the job folder of the frame program (CarpetaKalmor its "km", the job
// `obra`) and its INP folder, where the section writers put their files "<name>.q".
class PruebaCarpetaK4BJ : public PruebaConCarpeta {
 protected:
  explicit PruebaCarpetaK4BJ(std::string obra) : obra_(std::move(obra)) {}
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaKalmor = sistema("km");
    NombreObra = obra_;
    std::filesystem::create_directories(host(inp()));
  }
  // INP, relative to the temporary folder.
  std::string inp() const { return "km/" + obra_ + ".K4P/INP"; }
  bool existe(const std::string& seccion) const {
    return std::filesystem::exists(host(inp() + "/" + seccion + ".q"));
  }
  std::vector<std::string> lineas(const std::string& seccion) const {
    return lineas_host(host(inp() + "/" + seccion + ".q"));
  }

 private:
  std::string obra_;
};

class PruebaSeccionesBJ : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaProyecto = sistema() + "\\";
    CarpetaPrograma = sistema("programa");
    ArchivoDatos = sistema("obra.RUd");
    BaseObra = sistema("obra");
    NombreObra = "obra";
    CarpetaKalmor = sistema("k4");  // the folder of the frame program's jobs exists
    std::filesystem::create_directories(host("k4"));
    TituloProyecto = "Puente de prueba";
    lineas_obra_ = obra_secciones_bj();
  }

  // Replaces lines of the job before it is written.
  void cambia(const std::vector<CambioObraSeccionesBJ>& cambios) {
    for (const CambioObraSeccionesBJ& c : cambios) {
      std::size_t i = 0;
      while (i < lineas_obra_.size() && lineas_obra_[i] != c.cab) ++i;
      ASSERT_LT(i + c.k, lineas_obra_.size()) << c.cab;
      lineas_obra_[i + c.k] = c.nuevo;
    }
  }

  // Writes the job file (CR LF lines) and the setting-out of `estaciones` stations (5 for the
  // job as given).
  void escribe_obra(int estaciones = 5) {
    std::string bytes;
    for (const std::string& l : lineas_obra_) bytes += l + "\r\n";
    escribe_bytes("obra.RUd", bytes);
    escribe_bytes("obra.RE1", replanteo_secciones_bj(estaciones));
  }

  // Lines of a file of the temporary folder, without their CR LF.
  std::vector<std::string> lineas(const std::string& nombre) const {
    return lineas_host(host(nombre));
  }

  // The same read as the suite reads text (Windows-1252 into UTF-8).
  std::vector<std::string> lineas_texto(const std::string& nombre) const {
    std::vector<std::string> l = lineas(nombre);
    for (std::string& t : l) t = cp1252_a_utf8(t);
    return l;
  }

  std::vector<std::string> lineas_obra_;
};
