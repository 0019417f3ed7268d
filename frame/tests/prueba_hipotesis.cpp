// Loads from a hypothesis file and the main window's load table: each row resolved on horizontal,
// rising and falling bars against γ and σ worked by hand (3-4-5 bars: γ = 0.6, σ = ±0.8 for Z),
// local rows, clipping of a and c, bar ranges and refused rows; the listing of a fixture portal
// frame byte for byte; the "[CARGAS kN,m]" block of fixture structure files read into a dataset.
//
// Bars lie in the XZ plane, Z upwards; a downward load is q < 0 at θ = 90°.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/estructura.hpp"
#include "frame/hipotesis.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "ui/dataset.hpp"

namespace {

struct Tramo {
  double x1, z1, x2, z2;
};

// The twelve values of a load in the listing's order, then a and c.
using Carga = std::array<double, 14>;

Carga carga_de(const TCargaP& c) {
  const Carga v = {c.Qx1, c.Qy1, c.Qz1, c.Qx2, c.Qy2, c.Qz2, c.Mx1, c.My1,
                   c.Mz1, c.Mx2, c.My2, c.Mz2, c.PosicionInicial, c.LongitudCargada};
  return v;
}

// Loads with only some values: qx, qy, qz, mx, my, mz at the start (1) and the end (2).
Carga carga_tabla(double a, double c, double qx1 = 0, double qx2 = 0, double qy1 = 0,
                  double qy2 = 0, double qz1 = 0, double qz2 = 0) {
  return {qx1, qy1, qz1, qx2, qy2, qz2, 0, 0, 0, 0, 0, 0, a, c};
}
Carga momentos(double a, double c, double mx1, double mx2, double my1, double my2, double mz1,
               double mz2) {
  return {0, 0, 0, 0, 0, 0, mx1, my1, mz1, mx2, my2, mz2, a, c};
}

void espera_carga(const TCargaP& real, const Carga& esperada) {
  const Carga r = carga_de(real);
  for (std::size_t k = 0; k < r.size(); ++k) EXPECT_NEAR(r[k], esperada[k], 1e-9) << "valor " << k;
}

class Hipotesis : public PruebaConCarpeta {
 protected:
  void modelo(const std::vector<Tramo>& tramos) {
    e = TEstructura();
    for (const Tramo& t : tramos) {
      TBarra b = prueba_portico::barra_plano(t.x1, t.z1, t.x2, t.z2);
      b.CalculaGeometria();
      e.Barras.push_back(std::move(b));
    }
    e.NumBarras = e.Barras.longitud();
    e.Carpeta = sistema() + "\\";
  }
  // Writes "<nombre>.HIP" with the table header and the rows, and reads it as hypothesis 1.
  void lee_filas(const std::vector<std::string>& filas, const std::string& nombre = "H1") {
    std::string bytes = "Filas de prueba\r\n[Tipo|Dir|Ejes|a/c|q1/q2|Barras]\r\n";
    for (const std::string& f : filas) bytes += f + "\r\n";
    escribe_bytes(nombre + ".HIP", bytes);
    e.LeeHipotesis(1, true, nombre);
  }

  TEstructura e;
};

// ---------------------------------------------------------------------------------------------
// One row on one bar

TEST_F(Hipotesis, FilaResueltaSobreLaBarra) {
  const Tramo horizontal{0, 0, 5, 0}, sube{0, 0, 0, 5}, baja{0, 5, 0, 0};
  const Tramo sube_345{0, 0, 3, 4}, baja_345{0, 4, 3, 0};
  const double c30 = 10 * std::cos(std::numbers::pi / 6);  // 10 cos 30° = 8.660254
  struct Caso {
    const char* nombre;
    Tramo barra;
    const char* fila;
    Carga esperada;
  };
  const Caso casos[] = {
      // Global Z, θ = 90°: γ = 1 on a horizontal bar, the load is all qz; c = 100 is clipped.
      {"Z horizontal", horizontal, "Q|Z|G/90|0/100|-10/-10|1",
       carga_tabla(0, 5, 0, 0, 0, 0, -10, -10)},
      // Vertical bars: p = 0, γ = 0, σ = +1 going up and -1 going down: the load is axial.
      {"Z vertical sube", sube, "Q|Z|G/90|0/100|-10/-10|1", carga_tabla(0, 5, -10, -10)},
      {"Z vertical baja", baja, "Q|Z|G/90|0/100|-10/-10|1", carga_tabla(0, 5, 10, 10)},
      // d = (3, 0, ±4), p = (3, 0, 0): γ = 9/15 = 0.6, σ = ±0.8; A = 0, B = q.
      {"Z sube 3-4-5", sube_345, "Q|Z|G/90|0/5|-10/-20|1",
       carga_tabla(0, 5, -8, -16, 0, 0, -6, -12)},
      {"Z baja 3-4-5", baja_345, "Q|Z|G/90|0/5|-10/-20|1", carga_tabla(0, 5, 8, 16, 0, 0, -6, -12)},
      // X with θ = 30° on the rising bar, lower-case letters: the row pushes with B = 5 towards
      // -X and with A = 10 cos 30° against the bar's part across X, here +Z (twice both at the
      // end); on x = (0.6, 0, 0.8) and z = (-0.8, 0, 0.6): qx = 0.8 A + 0.6 B, qz = 0.6 A - 0.8 B,
      // nothing along y (the bar's plane holds the load).
      {"X sube 3-4-5", sube_345, "q|x|g/30|1/2|10/20|1",
       carga_tabla(1, 2, 0.8 * c30 + 0.6 * 5, 0.8 * 2 * c30 + 0.6 * 10, 0, 0, 0.6 * c30 - 0.8 * 5,
                   0.6 * 2 * c30 - 0.8 * 10)},
      // Y on a horizontal bar: p = d, γ = 1: qx = 2 cos 60°, qy = 2 sin 60°; q2 = q1.
      {"Y horizontal", horizontal, "Q|Y|G/60|0/1|2|1",
       carga_tabla(0, 1, 1, 1, std::sqrt(3.0), std::sqrt(3.0))},
      // No angle, or one that is not a number: θ = 90°.
      {"sin angulo", horizontal, "Q|Z|G|0/5|-10|1", carga_tabla(0, 5, 0, 0, 0, 0, -10, -10)},
      {"angulo malo", horizontal, "Q|Z|G/noventa|0/5|-10|1",
       carga_tabla(0, 5, 0, 0, 0, 0, -10, -10)},
      // Local axes: the components are the bar's own, qx = A and the transverse one = B.
      {"Z local", sube_345, "Q|Z|L/90|0/5|-10|1", carga_tabla(0, 5, 0, 0, 0, 0, -10, -10)},
      {"X local", sube_345, "Q|X|L/30|0/5|10|1", carga_tabla(0, 5, c30, c30, 5, 5)},
      // Moment rows: the pair of the direction takes q1 and q2 whatever the axes.
      {"P en Z", horizontal, "P|Z||1/2|7/9|1", momentos(1, 2, 0, 0, 0, 0, 7, 9)},
      {"p en y", horizontal, "p|y|G/0|0/1|3|1", momentos(0, 1, 0, 0, 3, 3, 0, 0)},
      {"m en X", horizontal, "m|X|L/0|0/1|4/5|1", momentos(0, 1, 4, 5, 0, 0, 0, 0)},
      // A direction or a type that loads nothing still gives the bar an empty load.
      {"P en W", horizontal, "P|W|G/0|0/1|3|1", carga_tabla(0, 1)},
      {"tipo R", horizontal, "R|Z|G/90|0/5|-10|1", carga_tabla(0, 5)},
      // Clipping at both ends of the bar, the values taken where the row reaches them: [2, 12]
      // gives [2, 5] with -10 + (-16 + 10)·3/10 = -11.8 at the end; [-1, 3] gives [0, 3] from
      // -10 + (-20 + 10)/4 = -12.5; a beyond the bar or a stretch wholly before it an empty entry.
      {"a + c pasa", horizontal, "Q|Z|G/90|2/10|-10|1", carga_tabla(2, 3, 0, 0, 0, 0, -10, -10)},
      {"a + c pasa variable", horizontal, "Q|Z|G/90|2/10|-10/-16|1",
       carga_tabla(2, 3, 0, 0, 0, 0, -10, -11.8)},
      {"a negativo", horizontal, "Q|Z|G/90|-1/4|-10/-20|1",
       carga_tabla(0, 3, 0, 0, 0, 0, -12.5, -20)},
      {"antes de la barra", horizontal, "Q|Z|G/90|-3/2|10|1", carga_tabla(0, 0)},
      {"a fuera", horizontal, "Q|Z|G/90|6/1|-10|1", carga_tabla(0, 0)},
      {"a en el final", horizontal, "Q|Z|G/90|5/1|-10|1", carga_tabla(0, 0)},
      // c = -1 when only a is given: emptied by the listing.
      {"solo a", horizontal, "Q|Z|G/90|2|-10|1", carga_tabla(2, -1)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    modelo({c.barra});
    lee_filas({c.fila});
    ASSERT_EQ(e.Barras[0].NumCargas, 1);
    espera_carga(e.Barras[0].Cargas[0], c.esperada);
    EXPECT_EQ(e.Barras[0].Cargas[0].Tipo, ' ');  // the reader sets no type letter
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

// ---------------------------------------------------------------------------------------------
// Rows over ranges of bars

TEST_F(Hipotesis, RangosDeBarras) {
  modelo({{0, 0, 5, 0}, {5, 0, 10, 0}, {10, 0, 15, 0}, {15, 0, 20, 0}, {20, 0, 25, 0}});
  lee_filas({"Q|Z|G/90|0/100|-10/-10|1a3",               // bars 1 to 3
             "P|Z|G/0|1/2|7|5",                          // bar 5 alone, none of the Q row's values
             "Q|Z|G/90|0/5|-99|5a3",                     // last below first: nothing
             "Q|Z|G/90|0/5|-99|uno",                     // no first bar: nothing
             " q | z | g / 90 | 0 / 1 | -2 | 2 a 2 "});  // blanks around every part
  const int esperadas[] = {1, 2, 1, 0, 1};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(e.Barras[k].NumCargas, esperadas[k]) << "barra " << k + 1;
  for (int k = 0; k < 3; ++k)
    espera_carga(e.Barras[k].Cargas[0], carga_tabla(0, 5, 0, 0, 0, 0, -10, -10));
  espera_carga(e.Barras[1].Cargas[1], carga_tabla(0, 1, 0, 0, 0, 0, -2, -2));
  espera_carga(e.Barras[4].Cargas[0], momentos(1, 2, 0, 0, 0, 0, 7, 7));
  EXPECT_TRUE(avisos().avisos.empty());

  // Reading again replaces the loads; without replacing, the rows are added.
  lee_filas({"Q|Z|G/90|0/5|-1|4"});
  for (int k = 0; k < 5; ++k) EXPECT_EQ(e.Barras[k].NumCargas, k == 3 ? 1 : 0);
  e.LeeHipotesis(1, false, "H1");
  EXPECT_EQ(e.Barras[3].NumCargas, 2);
}

TEST_F(Hipotesis, FilasRechazadasConUnMensajeCadaUna) {
  modelo({{0, 0, 5, 0}, {5, 0, 10, 0}});
  lee_filas({"Q|Z|G/90|0/5|-10|1a3",  // bar 3 does not exist
             "|Z|G/90|0/5|-10|1",     // no type
             "Q| |G/90|0/5|-10|1",    // no direction
             "Q",                     // nothing after the type
             "Q|Z|G/90|0/5|-10|0a1",  // bar 0 does not exist
             "Q|Z|G/90|-5.5/1|-10|2",  // starts more than a bar's length before it
             "Q|Z|G/90|10.5/1|-10|1",  // or after its end
             "Q|Z|G/90|-1e300/1e300|-10|1",  // a + c is not a number the analysis can take
             "Q|Z|G/90|0/5|-4|2"});   // applied
  const std::string archivo = sistema() + "\\H1.HIP";
  const std::vector<std::string> esperados = {
      MensajeFilaHipotesis(archivo, 1, "Q|Z|G/90|0/5|-10|1a3",
                           "carga las barras 1 a 3 y el modelo tiene 2 barras"),
      MensajeFilaHipotesis(archivo, 2, "|Z|G/90|0/5|-10|1",
                           "no tiene letra de tipo de carga o de dirección"),
      MensajeFilaHipotesis(archivo, 3, "Q| |G/90|0/5|-10|1",
                           "no tiene letra de tipo de carga o de dirección"),
      MensajeFilaHipotesis(archivo, 4, "Q", "no tiene letra de tipo de carga o de dirección"),
      MensajeFilaHipotesis(archivo, 5, "Q|Z|G/90|0/5|-10|0a1",
                           "carga las barras 0 a 1 y el modelo tiene 2 barras"),
      MensajeFilaHipotesis(archivo, 6, "Q|Z|G/90|-5.5/1|-10|2",
                           "empieza en a = -5.5 m, fuera de la barra 2 (de 5 m) en más que su "
                           "longitud"),
      MensajeFilaHipotesis(archivo, 7, "Q|Z|G/90|10.5/1|-10|1",
                           "empieza en a = 10.5 m, fuera de la barra 1 (de 5 m) en más que su "
                           "longitud"),
      MensajeFilaHipotesis(archivo, 8, "Q|Z|G/90|-1e300/1e300|-10|1",
                           "empieza en a = -1E300 m, fuera de la barra 1 (de 5 m) en más que su "
                           "longitud"),
  };
  EXPECT_EQ(avisos().textos(), esperados);
  EXPECT_EQ(esperados[0],
            "Error en la hipótesis " + archivo +
                ": la fila 1 (Q|Z|G/90|0/5|-10|1a3) carga las barras 1 a 3 y el modelo tiene 2 "
                "barras. La fila no se aplica.");
  EXPECT_EQ(e.Barras[0].NumCargas, 0);
  ASSERT_EQ(e.Barras[1].NumCargas, 1);
  espera_carga(e.Barras[1].Cargas[0], carga_tabla(0, 5, 0, 0, 0, 0, -4, -4));
}

// ---------------------------------------------------------------------------------------------
// The listing

// Portal frame: column up (0,0)-(0,4), beam (0,4)-(6,4), column down (6,4)-(6,0). The fixture's
// rows give: bar 1 qz = -5, the wind across the column pushing towards -X (local z is -X on a
// rising bar); bar 2 qz = 10 downwards clipped to c = 6, a point moment of no length (emptied,
// not listed), a local my 2/4 from 1.5 over 3; bar 3 qx = -3/-6 from 1 over 2 (downwards along a
// falling bar); then an empty entry on each bar (a = 7). The listing ends with a note for each
// of the two rows that load nothing. A row after "EOCab" is not read.
TEST_F(Hipotesis, ListadoDelPorticoByteAByte) {
  modelo({{0, 0, 0, 4}, {0, 4, 6, 4}, {6, 4, 6, 0}});
  copia_fixture("hipotesis/portico.HIP");
  // The status line of the program tells the rows that load nothing.
  struct Estado : SalidaEstado {
    void muestra_estado(const std::string& t) override { texto = t; }
    std::string texto;
  } estado;
  {
    SalidaEstadoInstalada instalada(&estado);
    e.LeeHipotesis(2, true, "portico");
  }
  EXPECT_EQ(estado.texto, "Hipótesis portico: 2 filas no cargan ninguna barra (véase " +
                              ruta_pantalla(sistema() + "\\portico.HIP.DAT") + ")");
  EXPECT_TRUE(avisos().avisos.empty());
  const std::string esperado = [] {
    std::ifstream f(std::string(DATOS_PRUEBA) + "/hipotesis/portico.HIP.DAT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }();
  EXPECT_EQ(lee_bytes("portico.HIP.DAT"), esperado);
  // A few of its lines spelt out: title in the file's encoding, widths and separators.
  EXPECT_EQ(esperado.substr(0, 13), "Hip\xF3tesis 2\r\n");
  EXPECT_NE(esperado.find("\r\n.\r\n    1     1   0.000   0.000  -5.000   0.000   0.000  -5.000"
                          "   0.000   0.000   0.000   0.000   0.000   0.000 |i   0.000   0.000"
                          "   0.000  |f   0.000   0.000   4.000   0.000   4.000\r\n"),
            std::string::npos);
  EXPECT_NE(esperado.find("\r\n    3     1  -3.000   0.000   0.000  -6.000   0.000   0.000   0.000"
                          "   0.000   0.000   0.000   0.000   0.000 |i   6.000   0.000   3.000 "
                          " |f   6.000   0.000   1.000   1.000   2.000\r\n"),
            std::string::npos);
  EXPECT_NE(esperado.find(std::string("\r\n") + CabeceraListadoHipotesis + "\r\n"),
            std::string::npos);
  EXPECT_NE(esperado.find("\r\nFila 4 (P|Y|G/0|3|8|2) no carga ninguna barra: la longitud cargada "
                          "c = -1 m no pasa de 0.001 m.\r\n"),
            std::string::npos);

  // Every bar keeps its entries; the one too short to carry force has lost its values.
  const int esperadas[] = {2, 4, 2};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(e.Barras[k].NumCargas, esperadas[k]);
  espera_carga(e.Barras[1].Cargas[1], carga_tabla(3, -1));
  espera_carga(e.Barras[1].Cargas[2], momentos(1.5, 3, 0, 0, 2, 4, 0, 0));
  espera_carga(e.Barras[2].Cargas[1], carga_tabla(0, 0));
}

TEST_F(Hipotesis, SinTablaOSinArchivoLasBarrasPierdenSusCargasYHayListado) {
  modelo({{0, 0, 5, 0}});
  lee_filas({"Q|Z|G/90|0/5|-10|1"});
  ASSERT_EQ(e.Barras[0].NumCargas, 1);
  const std::string vacio =
      "Hip\xF3tesis 7\r\n" + std::string(CabeceraListadoHipotesis) + "\r\n.\r\n";

  escribe_bytes("SinTabla.HIP", "Q|Z|G/90|0/5|-10|1\r\n");
  e.LeeHipotesis(7, true, "SinTabla");
  EXPECT_EQ(e.Barras[0].NumCargas, 0);
  EXPECT_EQ(lee_bytes("SinTabla.HIP.DAT"), vacio);
  EXPECT_TRUE(avisos().avisos.empty());

  lee_filas({"Q|Z|G/90|0/5|-10|1"});
  e.LeeHipotesis(7, true, "Falta");
  EXPECT_EQ(e.Barras[0].NumCargas, 0);
  EXPECT_EQ(lee_bytes("Falta.HIP.DAT"), vacio);
  EXPECT_EQ(avisos().textos().size(), 1u);
  EXPECT_NE(ultimo_aviso().find("Falta.HIP"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The load table of the structure file

class CargasTabla : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    auto& d = cargas.FieldDefs;
    d.Add("Carga n.", ui::TipoCampo::ftInteger);
    d.Add("Fila de Barras", ui::TipoCampo::ftInteger);
    d.Add("x [m]", ui::TipoCampo::ftFloat);
    d.Add("Tipo Carga", ui::TipoCampo::ftString, 1);
    d.Add("P/M  o q1/m1 [kN,m]", ui::TipoCampo::ftFloat);
    d.Add("q2/m2 [kN,m]", ui::TipoCampo::ftFloat);
    d.Add("Angulo", ui::TipoCampo::ftFloat);
    d.Add("L [m]", ui::TipoCampo::ftFloat);
    d.Add("Global", ui::TipoCampo::ftString, 20);
    cargas.CreateDataSet();
    // A previous table, filtered.
    cargas.Append();
    cargas.FieldByName("Carga n.").SetAsInteger(1);
    cargas.FieldByName("Fila de Barras").SetAsInteger(2);
    cargas.Post();
    cargas.SetFilter("[Fila de Barras] = 2");
    cargas.SetFiltered(true);
  }
  // The records as texts: the nine fields joined with "|" (a null field is empty).
  std::vector<std::string> registros() {
    std::vector<std::string> r;
    for (cargas.First(); !cargas.Eof(); cargas.Next()) {
      std::string l;
      for (int k = 0; k < cargas.FieldCount(); ++k)
        l += (k ? "|" : "") + (cargas.Fields[k].IsNull() ? "" : cargas.Fields[k].AsString());
      r.push_back(l);
    }
    return r;
  }
  void lee(const std::string& fixture) {
    copia_fixture("hipotesis/" + fixture);
    e.LeeCargasTabla(sistema(fixture), cargas);
  }

  ui::DataSet cargas;
  TEstructura e;
};

TEST_F(CargasTabla, CadaTipoDeCargaYSusEjes) {
  lee("cargas.eDAT");
  EXPECT_FALSE(cargas.Filtered());
  // q: every field; P: no q2 nor L; m: no angle, "g" read as "G"; M: none of the three.
  const std::vector<std::string> esperados = {
      "1|1|0|q|-10|-5|90|6|G",
      "2|1|2.5|P|20||45||L",
      "3|2|1|m|3|4||2|G",
      "4|2|0.5|M|7.5||||L",
  };
  EXPECT_EQ(registros(), esperados);
  EXPECT_EQ(cargas.State(), ui::EstadoDataSet::dsBrowse);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(CargasTabla, BloqueSinFinTerminaConElArchivo) {
  lee("cargas_sin_fin.eDAT");
  const std::vector<std::string> esperados = {"1|2|1.25|q|-3|-3|270|2.5|L", "2|1|4|P|12||0||G"};
  EXPECT_EQ(registros(), esperados);
}

TEST_F(CargasTabla, LosNumerosDelArchivoLlevanPuntoSeaCualSeaElSeparadorDelSistema) {
  struct SeparadorComa {
    SeparadorComa() { fija_separador_decimal_sistema(','); }
    ~SeparadorComa() { fija_separador_decimal_sistema('.'); }
  } coma;
  lee("cargas_sin_fin.eDAT");
  ASSERT_EQ(cargas.RecordCount(), 2);
  cargas.First();
  EXPECT_DOUBLE_EQ(cargas.FieldByName("x [m]").AsFloat(), 1.25);
  EXPECT_DOUBLE_EQ(cargas.FieldByName("L [m]").AsFloat(), 2.5);
}

TEST_F(CargasTabla, SinBloqueOSinArchivoLaTablaQuedaComoEstaba) {
  escribe_bytes("sin_bloque.eDAT", "B 0 0 0 1 0 0 1 F F F F F F F F F F F F 1 R\r\n");
  e.LeeCargasTabla(sistema("sin_bloque.eDAT"), cargas);
  EXPECT_TRUE(cargas.Filtered());
  cargas.SetFiltered(false);
  EXPECT_EQ(registros(), std::vector<std::string>{"1|2|||||||"});
  EXPECT_TRUE(avisos().avisos.empty());

  e.LeeCargasTabla(sistema("falta.eDAT"), cargas);
  EXPECT_EQ(registros(), std::vector<std::string>{"1|2|||||||"});
  EXPECT_EQ(avisos().textos().size(), 1u);
}

TEST_F(CargasTabla, NumeroQueLaColumnaNoAdmiteDetieneLaLectura) {
  escribe_bytes("malo.eDAT",
                "[CARGAS kN,m]\r\n"
                "    1     1 0.0000 P 5.0000  -  90.0000  -  G\r\n"
                "    2     1 dos P 5.0000  -  90.0000  -  G\r\n"
                "    3     1 1.0000 P 5.0000  -  90.0000  -  G\r\n"
                "Fin=EOCab\r\n");
  try {
    e.LeeCargasTabla(sistema("malo.eDAT"), cargas);
    ADD_FAILURE() << "sin error";
  } catch (const ErrorConversion& error) {
    EXPECT_EQ(std::string(error.what()),
              "Error en la tabla de cargas del archivo " + ruta_pantalla(sistema("malo.eDAT")) +
                  ", fila 2: 'dos' no es un valor real válido. La tabla de cargas no se lee.");
  }
  // Neither the record being added nor the rows before it are kept: the table is as it was, not
  // left half filled in the insert state.
  EXPECT_EQ(cargas.State(), ui::EstadoDataSet::dsBrowse);
  EXPECT_TRUE(cargas.Filtered());
  cargas.SetFiltered(false);
  EXPECT_EQ(registros(), std::vector<std::string>{"1|2|||||||"});
}

}  // namespace
