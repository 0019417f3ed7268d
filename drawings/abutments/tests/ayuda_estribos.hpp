#pragma once
// Shared fixture of the abutment data tests: a small two-abutment project written by hand from the
// file formats, and a recording data window.
//
// The deck: n = 2 spans of d = 2 divisions, so N = n·d + 1 = 5 setting-out points and n + 1 = 3
// supports (points 1, 3 and 5). In plan (".RE1") the points are (1000, 2000), (1003, 2004),
// (1006, 2008), (1012, 2016), (1015, 2020): chords 5, 5, 10, 5, so spans 10 and 15, total 25.00.
// Point 1 has azimuth 50 and orientation 0 (skew 50 grads = 0.785 rad, skewed deck); point 5
// azimuth 100 and orientation 0 (skew 0).
//
// Point file obra.dat:
//   abutment 1 "EC1" on a footing (soil 1), abutment 2 "EAB" on piles (soil 2, a Bz that is not
//   a number, so "CPA"); foundation groups: abutment 1 footing, the pier footing, abutment 2
//   piles 3 × 2 at 1.5 × 2.0, diameter 0.85; seat plus joint 0.80, eccentricity 0.05, seat 0.70
//   (joint 0.10); bearings: abutment 1 two pads 52 × 300 × 400 (net 41) at -2 and 2, abutment 2
//   three pads of type 0 63 × 350 × 450 (net 50) at -3, 0, 3; wings ALE, MVL, A+M, ALE; cross-fall
//   2.0; cover 0.05; foundation levels 100.5 (abutment 1), 98 (pier), 101.25 (abutment 2); two
//   soils of 2 + 3 and 4 + 1.5 + 0.5 m.
// Bridge project file obra.cpa: clearances 0.50 and 0.75, transition slab 5.00 × 0.30, recess
// 0.10, bearing bed 0.05, bearing clearance 0.15.
// ".RE0": PK 0, 5, 10, 20, 25 with cota_1 100, 100.1, 100.4, 101, 101.5: gradients 0.02 at the
//   start and 0.1 at the end.
// ".RE3": abutment 1 two rows (0, support 1), abutment 2 three rows (25, support 3).
// ".RE5": two blocks; longitudes "12.500 (I)" and "11.000 (D)" (abutment 1), "10.500 (I)" and
//   " 9.750 (D)" (abutment 2).
// ".RE6": E-1 at PK 0, E-2 at PK 25. ".A03": one axis.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

// The data window as the tests see it: every cell and edit written, by name.
class VentanaEstribosGrabadora : public VentanaDatosEstribos {
 public:
  void pon_celda(const std::string& rejilla, int columna, int fila,
                 const std::string& valor) override {
    celdas[rejilla + "[" + std::to_string(columna) + "," + std::to_string(fila) + "]"] = valor;
  }
  void pon_texto(const std::string& control, const std::string& valor) override {
    textos[control] = valor;
  }
  void muestra_rejilla(const std::string& rejilla, bool visible) override {
    visibles[rejilla] = visible;
  }
  std::map<std::string, std::string> celdas;
  std::map<std::string, std::string> textos;
  std::map<std::string, bool> visibles;
};

// Records what the readers show, each cell under "grid:column:row".
class VentanaEstribosFalsa : public VentanaDatosEstribos {
 public:
  void pon_celda(const std::string& rejilla, int columna, int fila,
                 const std::string& valor) override {
    celdas[rejilla + ":" + std::to_string(columna) + ":" + std::to_string(fila)] = valor;
  }
  void pon_texto(const std::string& control, const std::string& valor) override {
    textos[control] = valor;
  }
  std::map<std::string, std::string> celdas, textos;
};

inline std::vector<std::string> lineas_puntos_estribos() {
  return {"**DATOS_GENERALES",
          "2 2",
          "**SECCIONES_PRETENSADO",
          "3",
          "**ESTRIBOS",
          "2",
          "**GEOMETRIA_ESTRIBOS_EST",
          "EC1 1 DIR 1",
          "8.5 3.2 1.2 4.5",
          "1.1 0.6 40",
          "0.3 2.5 1.8",
          "EAB 2 PIL 2",
          "9 3.5 1.5 xx @1",
          "2 0.5 0.8 1.2 0.4",
          "1.0 0.25 30",
          "0.35 2.2",
          "0.45",
          "**CIMENTACION",
          "0 1",
          "0 1",
          "1 2",
          "3 2",
          "1.5 2.0",
          "0.85",
          "**ENTREGA_MAS_JUNTA",
          "0.80",
          "0.05",
          "**APOYOS_DEFINITIVOS",
          "2 1 52 300 400 41",
          "-2.0 2.0",
          "2 1 52 300 400 41",
          "-2.0 2.0",
          "3 0 63 350 450 50",
          "-3.0 0 3.0",
          "**ALETAS",
          "4.5 4.0",
          "5.0 5.5",
          "ALE 1.0 0.8 0.5",
          "MVL 0.4 1.5",
          "A+M 1.0 0.9 0.4 2.0 1.2",
          "ALE 1.2 1.0 0.6",
          "**TIPO_PERALTE_LOSA",
          "BOMBEO",
          "2.0",
          "**ENTREGA",
          "0.70",
          "**RECUBRIMIENTO",
          "0.05",
          "**COTAS_CIMENTACION",
          "100.5",
          "98.0",
          "101.25",
          "**TERRENO",
          "2",
          "ARCILLA 1.8 30",
          "2",
          "2.0",
          "3.0",
          "ROCA 2.4 45",
          "3",
          "4.0",
          "1.5",
          "0.5",
          "**FIN"};
}

inline std::vector<std::string> lineas_cpa_estribos() {
  return {"**RESGUARDO_ZAPATA_MURO",
          "0.50",
          "0.75",
          "**LOSA_DE_TRANSICION",
          "5.00 0.30",
          "**RESGUARDO_CAJEADO_ESTRIBOS",
          "0.10",
          "**CAMA_NEOPRENOS",
          "0.05",
          "**RESGUARDO_NEOPRENOS",
          "0.15",
          "**FIN"};
}

inline std::vector<std::string> lineas_re1_estribos() {
  return {"**REPLANTEO_EN_PLANTA",
          "1 0.000 1000.000 2000.000 50.0000 0.0000 0.000",
          "2 5.000 1003.000 2004.000 60.0000 0.0000 0.000",
          "3 10.000 1006.000 2008.000 70.0000 0.0000 0.000",
          "4 20.000 1012.000 2016.000 80.0000 0.0000 0.000",
          "5 25.000 1015.000 2020.000 100.0000 0.0000 0.000"};
}

inline std::vector<std::string> lineas_re0_estribos() {
  return {"     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE",
          "",
          "   PUNTO       PK          X            Y",
          "",
          "  ------------------------------------------",
          "",
          "1 0.000 1000.000 2000.000 0.000 100.000 99.900 99.800",
          "2 5.000 1003.000 2004.000 0.000 100.100 100.000 99.900",
          "3 10.000 1006.000 2008.000 0.000 100.400 100.300 100.200",
          "4 20.000 1012.000 2016.000 0.000 101.000 100.900 100.800",
          "5 25.000 1015.000 2020.000 0.000 101.500 101.400 101.300"};
}

inline std::vector<std::string> lineas_re3_estribos() {
  return {"     REPLANTEO DE LOS APOYOS",
          "",
          "   PK  APOYO  NEOPRENO  ZNEOPS  ZNMB  ZAP",
          "",
          "  ------------------------------------------",
          "",
          "0.000 1 1 100.500 100.400 98.000",
          "2 100.520 100.420 98.020",
          "10.000 2 1 100.800 100.700 97.000",
          "2 100.820 100.720 97.020",
          "25.000 3 1 101.500 101.400 99.000",
          "2 101.520 101.420 99.020",
          "3 101.540 101.440 99.040"};
}

inline std::vector<std::string> lineas_re5_estribos() {
  return {"     REPLANTEO DE ALETAS",
          "", "", "", "", "", "", "", "",
          "1 A1 2.000 0.000 100.000 2.000 99.500 1001.000 2001.000",
          "A2 2.500 0.000 100.000 2.000 99.400 1002.000 2002.000",
          "A3 3.000 0.000 100.000 2.000 99.300 1003.000 2003.000",
          "A4 3.500 0.000 100.000 2.000 99.200 1004.000 2004.000",
          "",
          "LA:12.500 (I)",
          "LA:11.000 (D)",
          "",
          "2 B1 2.000 25.000 101.500 2.000 101.000 1014.000 2019.000",
          "B2 2.500 25.000 101.500 2.000 100.900 1015.000 2020.000",
          "B3 3.000 25.000 101.500 2.000 100.800 1016.000 2021.000",
          "B4 3.500 25.000 101.500 2.000 100.700 1017.000 2022.000",
          "",
          "LA:10.500 (I)",
          "LA: 9.750 (D) ",
          ""};
}

inline std::vector<std::string> lineas_re6_estribos() {
  return {"     REPLANTEO EJE DE PILAS Y ESTRIBOS",
          "",
          "  EJE       PK    SOBREESP.        X            Y          AZ",
          "",
          "",
          "E-1      0.000    0.250 1000.000 2000.000  50.00000",
          "P-1     10.000    0.250 1006.000 2008.000  70.00000",
          "E-2     25.000    0.250 1015.000 2020.000 100.00000"};
}

inline std::vector<std::string> lineas_A03_estribos() {
  std::vector<std::string> l = {"     REPLANTEO DEL TABLERO EN ALZADO - VARIOS EJES"};
  for (int i = 0; i < 18; ++i) l.push_back("");
  l.insert(l.end(), {"1 0.000 100.000 99.900 99.800", "0.020 0.500 0.010", "1.000 2.000 3.000"});
  for (int p = 2; p <= 4; ++p)
    l.insert(l.end(), {std::to_string(p) + " 5.000 100.100 100.000 99.900", "0.020 0.500 0.010",
                       "1.000 2.000 3.000"});
  l.insert(l.end(),
           {"5 25.000 101.500 101.400 101.300", "0.100 0.600 0.020", "4.000 5.000 6.000"});
  return l;
}

// Nine geometry values a line: the section number followed by eight values.
inline std::vector<std::string> lineas_int_estribos() {
  return {"**GEOMETRIA_SEC_INT", "2 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8",
          "4 2.1 2.2 2.3 2.4 2.5 2.6 2.7 2.8"};
}
inline std::vector<std::string> lineas_rio_estribos() {
  return {"**GEOMETRIA_RIOSTRAS", "1 3.1 3.2 3.3 3.4 3.5 3.6 3.7 3.8",
          "3 4.1 4.2 4.3 4.4 4.5 4.6 4.7 4.8", "5 5.1 5.2 5.3 5.4 5.5 5.6 5.7 5.8"};
}

// The fixture: a temporary folder with the project, BaseObra = folder + "\obra", ArchivoDatos
// "obra.dat", ArchivoCpa "obra.cpa", CarpetaProyecto the folder, the text heights 0.25, 0.35, 0.2
// and 0.5 in the DXF settings, a clean memo recorded whole in `memo_estribos`, and a recording
// window with the clearance and transition-slab boxes ticked.
class PruebaEstribos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    escribe_lineas_estribos("obra.dat", lineas_puntos_estribos());
    escribe_lineas_estribos("obra.cpa", lineas_cpa_estribos());
    escribe_lineas_estribos("obra.RE0", lineas_re0_estribos());
    escribe_lineas_estribos("obra.RE1", lineas_re1_estribos());
    escribe_lineas_estribos("obra.RE3", lineas_re3_estribos());
    escribe_lineas_estribos("obra.RE5", lineas_re5_estribos());
    escribe_lineas_estribos("obra.RE6", lineas_re6_estribos());
    escribe_lineas_estribos("obra.A03", lineas_A03_estribos());
    escribe_lineas_estribos("obra.INT", lineas_int_estribos());
    escribe_lineas_estribos("obra.RIO", lineas_rio_estribos());
    ArchivoDatos = sistema("obra.dat");
    ArchivoCpa = sistema("obra.cpa");
    BaseObra = sistema("obra");
    CarpetaProyecto = sistema() + "\\";
    VentanaEstribos = &ventana;
    // The data window's settings, with both clearances counted.
    AjustesEstribos = AjustesDatosEstribos{};
    AjustesEstribos.resguardo_longitudinal_en_ancho = true;
    // Every memo line, also those the memo drops when it fills up.
    AlEscribirMensajeMenu = [this](const std::string& l) { memo_estribos.push_back(l); };
    fija_alturas_texto_estribos();
  }
  // The text heights of the DXF settings (cotas, corte, notas, título).
  static void fija_alturas_texto_estribos() {
    AjustesDXF.FijaTexto("Edit410", "0.25");
    AjustesDXF.FijaTexto("Edit411", "0.35");
    AjustesDXF.FijaTexto("Edit412", "0.2");
    AjustesDXF.FijaTexto("Edit413", "0.5");
  }
  // The shipped DXF settings, so that a drawing's header is a valid one, with the fixture's text
  // heights.
  static void carga_formato_dxf_estribos() {
    AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
    fija_alturas_texto_estribos();
  }
  void TearDown() override {
    VentanaEstribos = nullptr;
    AjustesEstribos = AjustesDatosEstribos{};
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }

  // Writes lines ended by CR LF to a file of the folder.
  void escribe_lineas_estribos(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const auto& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  // Whether the memo got a line equal to `texto`.
  bool memo_tiene_estribos(const std::string& texto) const {
    for (const auto& l : memo_estribos)
      if (l == texto) return true;
    return false;
  }

  VentanaEstribosGrabadora ventana;
  std::vector<std::string> memo_estribos;
};
