#pragma once
// Shared fixture of the abutment sheet tests, over the two-abutment project of ayuda_estribos.hpp
// (abutment 1 "EC1" on a footing, abutment 2 "EAB" on piles).
//
//   - SetUp loads the shipped DXF settings (a valid header), keeps the project's text heights,
//     reads the project with the reading sequence into `datos` and opens an entity file
//     "hoja.tmf" in the folder.
//   - hoja_estribo(k) builds the sheet record of abutment k on `copia` (a fresh copy of `datos`
//     made by the call) at the origin (0, 0), drawn square (cos 1, sin 0) unless
//     pon_esviaje_hoja(k, angulo) is called afterwards; change `copia` (body type, bearing type …)
//     after the call and before drawing. `A03` is the sheet's copy of the elevation setting-out.
//   - entidades_hoja() closes the entity file and returns what the sheet wrote, read back.
//   - corre_geometria_hojas(cuerpo_1, cuerpo_2) rewrites the project's body block with the given
//     body lines (cuerpo_hojas("EC2", 1, "DIR", 1) …) and makes a whole geometry run; it returns
//     the host path of the drawing. With `realista` the deck sections at the supports take a
//     box-girder shape (width 12, see tablero_realista_hojas) and the foundation levels of the two
//     abutments drop to 93.5 and 94.25, 4.5 to 7 m under the bearings, so that the drawing looks
//     like an abutment; without it the project stays as written.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/ruta.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/abutments/pasos_estribo.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

// The body block lines of one abutment of the given type: the type line and its data lines, with
// the project's values (EC2 adds Bm 0.8; SAB a curtain wall 0.3 wide and 1.5 high).
inline std::vector<std::string> cuerpo_hojas(const std::string& tipo, int numero,
                                             const std::string& cimentacion, int terreno) {
  const std::string cabeza =
      tipo + " " + std::to_string(numero) + " " + cimentacion + " " + std::to_string(terreno);
  if (tipo == "EC1") return {cabeza, "8.5 3.2 1.2 4.5", "1.1 0.6 40", "0.3 2.5 1.8"};
  if (tipo == "EC2") return {cabeza, "8.5 3.2 1.2 4.5", "1.1 0.6 0.8 40", "0.3 2.5 1.8"};
  if (tipo == "EFL") return {cabeza, "1.0 0.25 30", "0.35 2.2"};
  if (tipo == "SAB")
    return {cabeza,        "9 3.5 1.5 xx @1", "2 0.5 0.8 1.2 0.4",
            "1.0 0.25 30", "0.35 2.2",        "0.45 0.3 1.5"};
  return {cabeza, "9 3.5 1.5 xx @1", "2 0.5 0.8 1.2 0.4", "1.0 0.25 30", "0.35 2.2", "0.45"};
}

// The reinforcement blocks of abutment 1 (EC1 on a footing, right wing ALE, left wing MVL):
// footing, wall, corbel, parapet, bearing plinths and both wings; the corbel reinforcement and the
// transition slab take the typed texts of the data form. They go before the project's "**FIN".
inline std::vector<std::string> barras_armadura_hojas() {
  return {"**ARMADURAS_ESTRIBOS",
          "*ZAPATA_E1", "Ø20a0.20", "Ø16a0.20", "Ø12a0.25", "Ø12a0.25", "4Ø16",
          "*MURO_E1", "Ø16a0.20", "Ø16a0.20", "3.25", "Ø16a0.20", "Ø20a0.20", "Ø12a0.20",
          "Ø12a0.20", "Ø10a0.15", "4Ø12",
          "*MENSULA_LT_E1", "Ø16a0.20", "Ø12a0.20",
          "*MURETE_E1", "Ø12a0.20", "Ø12a0.20",
          "*APOYOS_E1", "4Ø12", "3Ø16", "0.5",
          "*ALETA_DERECHA_E1", "Ø16a0.20", "Ø16a0.20", "Ø12a0.20", "Ø12a0.20", "Ø10a0.20",
          "*ALETA_IZQUIERDA_E1", "Ø16a0.20", "Ø16a0.20", "Ø12a0.20", "Ø12a0.20", "Ø10a0.20",
          "**FIN_ARMADURAS"};
}

// Deck sections at the three supports: width 12, 4.6 between the cantilever roots, cantilever
// edge 0.2 and root 0.4, depth 1.6 to the chamfers, webs running 0.25 per metre, 4 between the
// web feet, chamfers 0.2 high running 1 per metre.
inline std::vector<std::string> tablero_realista_hojas() {
  const std::string g = " 12 4.6 0.2 0.4 1.6 0.25 4.0 0.2 1.0";
  return {"**GEOMETRIA_RIOSTRAS", g, g, g};
}

class PruebaHojasEstribo : public PruebaEstribos {
 protected:
  void SetUp() override {
    PruebaEstribos::SetUp();
    carga_formato_dxf_estribos();
    reinicia_contador_entidades_dxf();
    lee_datos_hojas();
  }
  void TearDown() override {
    if (entidades.abierto()) entidades.cierra();
    reinicia_contador_entidades_dxf();
    PruebaEstribos::TearDown();
  }

  // Reads the project (as it stands in the folder) into `datos` and opens a new entity file.
  void lee_datos_hojas() {
    datos = std::make_unique<DatosEstribos>();
    bool encontrado = false;
    lee_datos_estribos(BaseObra, false, sistema(), *datos, encontrado);
    ASSERT_TRUE(encontrado);
    if (entidades.abierto()) entidades.cierra();
    crea_archivo(entidades, sistema("hoja.tmf"));
    ASSERT_TRUE(entidades.abierto());
  }

  // The sheet record of abutment k over a fresh copy of `datos`, square, at (0, 0).
  datos_hoja_estribo& hoja_estribo(int k) {
    copia = std::make_unique<DatosEstribos>(*datos);
    A03 = std::make_unique<replanteo_A03>(copia->A03);
    x0 = 0.0;
    y0 = 0.0;
    cos_esvi = 1.0;
    ptos_est = Ptos{};
    extremos_dibujo_est = TExtremosDibujoEst{};
    AtributosDXF.Capa = "CONTORNO";
    AtributosDXF.AlturaTexto = altura_texto_cotas;
    copia->re1.punto[k].cos_esvi = 1.0;
    copia->re1.punto[k].sen_esvi = 0.0;
    copia->geometria[k].cos_esvi = 1.0;
    hoja = std::make_unique<datos_hoja_estribo>(
        datos_hoja_estribo{.entidades = entidades,
                           .x0 = x0,
                           .y0 = y0,
                           .con_armadura = false,
                           .atributos = AtributosDXF,
                           .re1 = copia->re1,
                           .re3 = copia->re3,
                           .re5 = copia->re5,
                           .re6 = copia->re6,
                           .apoyos_tablero = apoyos_tablero_est,
                           .cotas = copia->cotas,
                           .k = k,
                           .peralte_losa = copia->peralte_losa,
                           .tabla_apoyos = copia->tabla_apoyos,
                           .tabla_estribos = copia->tabla_estribos,
                           .apoyos = copia->apoyos,
                           .aletas = copia->aletas,
                           .geometria = copia->geometria,
                           .extremos = extremos_dibujo_est,
                           .puntos = ptos_est,
                           .secciones = secciones_tablero_est,
                           .seccion = secciones_dibujar_est.seccion[k].punto,
                           .cos_esvi = cos_esvi});
    return *hoja;
  }

  // Skew of abutment k (radians) in the sheet record and the copy, as the driver sets it.
  void pon_esviaje_hoja(int k, double angulo) {
    copia->re1.punto[k].cos_esvi = std::cos(angulo);
    copia->re1.punto[k].sen_esvi = std::sin(angulo);
    copia->geometria[k].cos_esvi = std::cos(angulo);
    cos_esvi = std::cos(angulo);
  }

  // What the sheet wrote to the entity file, read back (the file is closed).
  std::vector<EntidadDxfLeida> entidades_hoja() {
    if (entidades.abierto()) entidades.cierra();
    return lee_entidades_dxf(lineas_dxf_leidas(lee_bytes("hoja.tmf")));
  }

  // A whole geometry run with the body block of the two abutments replaced; the drawing's host
  // path.
  std::filesystem::path corre_geometria_hojas(const std::vector<std::string>& cuerpo_1,
                                              const std::vector<std::string>& cuerpo_2,
                                              bool realista = false) {
    std::vector<std::string> lineas;
    const std::vector<std::string> originales = lineas_puntos_estribos();
    for (std::size_t i = 0; i < originales.size(); ++i) {
      lineas.push_back(originales[i]);
      if (realista && originales[i] == "**COTAS_CIMENTACION" && i + 3 < originales.size()) {
        lineas.insert(lineas.end(), {"93.5", originales[i + 2], "94.25"});
        i += 3;
        continue;
      }
      if (originales[i] != "**GEOMETRIA_ESTRIBOS_EST") continue;
      lineas.insert(lineas.end(), cuerpo_1.begin(), cuerpo_1.end());
      lineas.insert(lineas.end(), cuerpo_2.begin(), cuerpo_2.end());
      while (i + 1 < originales.size() && originales[i + 1] != "**CIMENTACION") ++i;
    }
    escribe_lineas_estribos("obra.dat", lineas);
    if (realista) escribe_lineas_estribos("obra.RIO", tablero_realista_hojas());
    if (entidades.abierto()) entidades.cierra();
    std::filesystem::remove(host("obra-Est.dxf"));
    crea_dxf_estribos(BaseObra, false, sistema());
    return host("obra-Est.dxf");
  }

  std::unique_ptr<DatosEstribos> datos;  // the project as read
  std::unique_ptr<DatosEstribos> copia;  // the sheet's copy (hoja_estribo)
  std::unique_ptr<replanteo_A03> A03;
  std::unique_ptr<datos_hoja_estribo> hoja;
  TArchivoTexto entidades;
  double x0 = 0.0, y0 = 0.0, cos_esvi = 1.0;
};
