#pragma once
// Shared fixture of the underpass tests: a temporary project folder holding the job's data file
// "obra" (no extension; Windows-1252, CR LF); NombreObra = "obra", CarpetaProyecto = folder + "\",
// BaseObra = folder + "\obra"; the program-wide tables back to their start values; a clean memo
// recorded whole in `memo_pi`; clean headless services, which also take the plain messages.
//
// Geometry (azimuths in grads clockwise from +Y; R > 0 turns clockwise):
//   Upper axis "Eje superior", origin Pk 0, heading east:
//     1 straight (0, 0) - (100, 0), azimuth 100, Pk 0 - 100;
//     2 arc R 300, A 60 in and out (clothoids of 60²/300 = 12 m), (112.000, -0.080) -
//       (200.370, -15.249);
//     3 straight (211.709, -19.176) - (305.985, -52.524).
//     Lateral lines: +3.5 (" d") and -3.5 (" i"), cross fall measured from the axis.
//     Borders: right +6.0 and left -6.0 along upper axis 1, Pk 0 - 500.
//   Lower axis "Eje inferior", origin Pk 0, heading north:
//     1 straight (50, -60) - (50, 40), azimuth 0, Pk 0 - 100;
//     2 arc R -250, A 50 in and out (clothoids of 50²/250 = 10 m), (49.933, 50.000) -
//       (28.256, 146.940);
//     3 straight (24.057, 156.016) - (-18.537, 246.491).
//     Lateral lines: 0 (" d", the box centre), +3.0 (" d", right face), -3.0 (" i", left face).
//   So the box lines (x = 50, 53, 47) cross the upper lines y = -3.5, 3.5 and the borders y = -6,
//   6 on the upper straight: lower Pk 54, 56.5, 63.5, 66; upper Pk 47, 50, 53.
// Vertical alignments (kv: parabola parameter):
//   Upper "Rasante superior": (0, 100.0), (100, 104.0, kv 2000), (250, 101.0): grades +4 % and
//     -2 %, a crest curve 120 m long from Pk 40 to 160. Superelevation left (0, -2) (250, -2),
//     right (0, -2) (250, -3).
//   Lower "Rasante inferior": (0, 90.0), (60, 90.6, kv 3000), (200, 89.2): grades +1 % and -1 %,
//     a crest curve 60 m long from Pk 30 to 90. Superelevation -2 % both sides.
// Box: tipo_cajon 1; slopes 1.5 (embankment) and 1.5 (wing walls); Z2 96.0 at 0.5 %, Z4 90.0 at
//   0.5 %; clearances 0.5, 0.5, 0.2; planta 0; cross slopes 2 %; roof 0.5; wing walls 5 m at 30°,
//   top 95.0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "ui/servicios.hpp"

// The closing messages of a run that read the alignments (the file obra.rc1 written from them), of
// the box geometry, and of the setting-out.
inline const std::string kFinCalculadoPi =
    "Lectura de datos de replanteo finalizada. Han sido generados los archivos: obra.rc1, "
    "Listado de Puntos Singulares en Alzado (obra.A01), Listado de Puntos cada 5 metros "
    "(obra.A02) y Listado de Puntos Singulares en Planta (obra.P01).";
inline const std::string kFinCajonPi = "Lectura de geometría del cajón finalizada.";
inline const std::string kCierrePi = "Se ha finalizado la creación de archivos de REPLANTEO";

inline std::vector<std::string> lineas_planta_sup_pi() {
  return {
      "**DEF_EJES_PLANTA_SUP",
      "1                      ejes",
      "Eje superior",
      "0.000                  pk origen",
      "3                      elementos",
      "0.000 0.000",
      "100.000 0.000",
      "0",
      "112.000 -0.080",
      "200.370 -15.249",
      "300 60 60",
      "211.709 -19.176",
      "305.985 -52.524",
      "0",
      "1                      alzado",
      "2                      lineas",
      "3.5 0.0 d",
      "-3.5 0.0 i",
  };
}

inline std::vector<std::string> lineas_planta_inf_pi() {
  return {
      "**DEF_EJES_PLANTA_INF",
      "1",
      "Eje inferior",
      "0.000",
      "3",
      "50.000 -60.000",
      "50.000 40.000",
      "0",
      "49.933 50.000",
      "28.256 146.940",
      "-250 50 50",
      "24.057 156.016",
      "-18.537 246.491",
      "0",
      "1",
      "3",
      "0.0 0.0 d",
      "3.0 0.0 d",
      "-3.0 0.0 i",
  };
}

inline std::vector<std::string> lineas_bordes_pi() {
  return {
      "**DEF_BORDE_DERECHO", "1", "1 0.0 500.0 6.0 0.0",
      "**DEF_BORDE_IZQUIERDO", "1", "1 0.0 500.0 -6.0 0.0",
  };
}

inline std::vector<std::string> lineas_alzado_pi() {
  return {
      "**TRAZADO_ALZADO_SUP",
      "1",
      "Rasante superior",
      "3",
      "0.0 100.0",
      "100.0 104.0 2000",
      "250.0 101.0",
      "2",
      "0.0 -2.0",
      "250.0 -2.0",
      "2",
      "0.0 -2.0",
      "250.0 -3.0",
      "**TRAZADO_ALZADO_INF",
      "1",
      "Rasante inferior",
      "3",
      "0.0 90.0",
      "60.0 90.6 3000",
      "200.0 89.2",
      "2",
      "0.0 -2.0",
      "200.0 -2.0",
      "2",
      "0.0 -2.0",
      "200.0 -2.0",
  };
}

inline std::vector<std::string> lineas_cajon_pi() {
  return {
      "**GEOMETRIA_CAJON",
      "*CAJON", "1", "2",
      "*TERRAPLEN", "1.5", "1.5",
      "*CALZADA_INFERIOR", "7.0",
      "*CALZADA_SUPERIOR", "12.0",
      "*GALIBO", "5.0",
      "*CAJON_LONGITUDINAL", "96.0 0.5", "90.0 0.5", "0.5 0.5 0.2",
      "*PLANTA", "0",
      "*CAJON_TRANSVERSAL", "2.0 2.0", "2.0 2.0",
      "*DIMENSIONES_CAJON", "6.0", "5.5", "0.5", "0.4 0.4", "0.3 0.3",
      "*ALETAS", "5.0 5.0 5.0 5.0", "30 30 30 30", "95.0 95.0 95.0 95.0", "0.3 0.4",
  };
}

// The whole data file: the title line, then the blocks.
inline std::vector<std::string> lineas_datos_pi() {
  std::vector<std::string> l = {"Paso inferior de prueba"};
  for (const auto& v : {lineas_planta_sup_pi(), lineas_planta_inf_pi(), lineas_bordes_pi(),
                        lineas_alzado_pi(), lineas_cajon_pi()})
    l.insert(l.end(), v.begin(), v.end());
  l.emplace_back("**FIN");
  return l;
}

class PruebaPasoInferior : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    // Messages, notices and questions all reach the headless services, in order.
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
    reinicia_tablas_pi();
    escribe_lineas_pi("obra", lineas_datos_pi());
    NombreObra = "obra";
    BaseObra = sistema("obra");
    CarpetaProyecto = sistema() + "\\";
    // Every memo line, also those the memo drops when it fills up.
    AlEscribirMensajeMenu = [this](const std::string& l) { memo_pi.push_back(l); };
  }
  void TearDown() override {
    reinicia_menu_planos();
    ui::servicios_registrados().limpia();
    reinicia_tablas_pi();
    instala_servicio_avisos(nullptr);
    PruebaConCarpeta::TearDown();
  }

  static void reinicia_tablas_pi() {
    using namespace paso_inferior;
    EjesPlantaSup = TEjesPlantaPi{};
    EjesPlantaInf = TEjesPlantaPi{};
    EjesAlzadoSup = TEjesAlzadoPi{};
    EjesAlzadoInf = TEjesAlzadoPi{};
    NumEjesPlantaSup = NumEjesPlantaInf = NumEjesAlzadoSup = NumEjesAlzadoInf = 0;
    BordeDerecho = tabla_bordes{};
    BordeIzquierdo = tabla_bordes{};
    PuntosCentral = TPuntosPi{};
    PuntosDerecho = TPuntosPi{};
    PuntosIzquierdo = TPuntosPi{};
    NumPuntos = 0;
    DatosCajon = datos_cajon{};
  }

  // Writes lines (UTF-8 here) ended by CR LF to a file of the folder, in Windows-1252.
  void escribe_lineas_pi(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string texto;
    for (const auto& l : lineas) texto += l + "\r\n";
    escribe_bytes(nombre, utf8_a_cp1252(texto));
  }
  // Whether the memo got a line equal to `texto`.
  bool memo_tiene_pi(const std::string& texto) const {
    for (const auto& l : memo_pi)
      if (l == texto) return true;
    return false;
  }

  // The texts of the messages, notices and questions shown, in order.
  static std::vector<std::string> dialogos_pi() {
    std::vector<std::string> r;
    for (const ui::Pedido& p : ui::servicios_registrados().pedidos) r.push_back(p.texto);
    return r;
  }

  std::vector<std::string> memo_pi;
};
