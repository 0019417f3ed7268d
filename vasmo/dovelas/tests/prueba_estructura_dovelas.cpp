// The structure file of the generated segmental model, its **SECCIONES block and the section types
// of the generated data file.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/estructura_dovelas.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"
#include "vasmo/dovelas/secciones_tipo_vmr_dovelas.hpp"
#include "vasmo/engine/lectura_mta.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

std::vector<std::string> lineas_de(const std::string& bytes) {
  std::vector<std::string> lineas;
  std::istringstream in(bytes);
  std::string linea;
  while (std::getline(in, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    lineas.push_back(linea);
  }
  return lineas;
}

// The first blank-separated word of every line after `cabecera` up to the next empty line.
std::vector<std::string> primeras_palabras_bloque(const std::string& bytes,
                                                  const std::string& cabecera) {
  std::vector<std::string> palabras;
  bool dentro = false;
  for (const std::string& linea : lineas_de(bytes)) {
    if (linea == cabecera) {
      dentro = true;
      continue;
    }
    if (!dentro) continue;
    if (linea.empty()) break;
    palabras.push_back(linea.substr(0, linea.find(' ')));
  }
  return palabras;
}

class EstructuraDovelas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    ArchivoVmr = sistema("obra.VMR");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = "obra";
    vmr = sistema("D-obra.VMR");
    mta = sistema("D-obra.MTA");
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  // A deck of bars 4 m long from abscissa 0, all of one rectangular section 4 m wide and
  // `canto` deep, and P piers of the given typology with nb lifts of 10 m each; pier section
  // type 1 is a hollow box 4 x 3 with a 3 x 2 void.
  void prepara(int z1, int n, int z2, int P, char tipologia, int nb, double canto = 2.0) {
    definicion_dovelas& d = modelo.definicion;
    d.barras_cimbra_1 = z1;
    d.barras_cimbra_2 = z2;
    d.num_dovelas = n;
    d.num_pilas = P;
    for (int i = 1; i <= n; ++i) d.long_dovela[i] = 4.0;
    N = d.num_barras_tablero();
    for (int k = 1; k <= N; ++k) {
      barra_tablero& b = modelo.tablero[k];
      b.x_inicio = 4.0 * (k - 1);
      b.x_centro = b.x_inicio + 2.0;
      for (int s = 1; s <= 3; ++s) {
        for (int p = 1; p <= 4; ++p) b.parametros[s][p] = 4.0;
        for (int p = 5; p <= 8; ++p) b.parametros[s][p] = canto / 4.0;
      }
      modelo.dovelas[k].tiempo = 10.0 + k;
    }
    for (int p = 1; p <= P; ++p) {
      pila_dovelas& pila = modelo.pilas[p];
      pila.tipologia = tipologia;
      pila.seccion_arranque = 1;
      pila.seccion_superior = 1;
      pila.altura = 10.0 * nb;
      pila.numero_barras = nb;
      for (int j = 1; j <= nb; ++j) pila.tiempos[j] = 5.0 * (j - 1);
    }
    modelo.num_secciones_pila = 1;
    seccion_pila_dovelas& s = modelo.secciones_pila[1];
    s.tipo = 'R';
    s.canto = 3.0;
    s.ancho = 4.0;
    s.canto_aligeramiento = 2.0;
    s.ancho_aligeramiento = 3.0;
  }

  // The section types, **SECCIONES, the structure, its head (one hypothesis) and load types.
  void genera() {
    const definicion_dovelas& d = modelo.definicion;
    escribe_secciones_tipo_dovelas(vmr, modelo);
    escribe_secciones_dovelas(vmr, N, d.barras_cimbra_1, num_secciones, modelo.pilas, d.num_pilas,
                              d.num_dovelas);
    escribe_estructura_dovelas(mta, vmr, N, modelo.dovelas, d.barras_cimbra_1, modelo.pilas,
                               d.num_dovelas, d.num_pilas, modelo.tablero, num_nudos, num_barras,
                               num_apoyos);
    escribe_cabecera_obra_dovelas(mta, num_nudos, num_barras, num_apoyos, 2 * N, 1);
    escribe_cargas_tipo_dovelas(mta, N, modelo.dovelas);
  }

  std::vector<int> secciones() const {
    std::vector<int> numeros;
    for (const std::string& w : primeras_palabras_bloque(lee_bytes("D-obra.VMR"), "**SECCIONES"))
      numeros.push_back(std::stoi(w));
    return numeros;
  }

  modelo_dovelas modelo;
  int N = 0;
  int num_secciones = 0;
  int num_nudos = 0;
  int num_barras = 0;
  int num_apoyos = 0;
  std::string vmr;
  std::string mta;
};

// z1 = 2, one single pier of two lifts, n = 2, z2 = 2: numbering, shaft nodes, supports, the
// engine reading the structure back, the `dovela` fields of a prismatic deck and **SECCIONES.
TEST_F(EstructuraDovelas, PilaSimpleNumeracionApoyosYCargas) {
  prepara(2, 2, 2, 1, 'S', 2);
  genera();
  EXPECT_TRUE(avisos().textos().empty());
  ASSERT_EQ(N, 8);
  EXPECT_EQ(num_nudos, 11);
  EXPECT_EQ(num_barras, 10);
  EXPECT_EQ(num_apoyos, 3);
  const int inicio[] = {0, 1, 2, 3, 4, 7, 8, 9, 10};
  for (int k = 1; k <= N; ++k) {
    SCOPED_TRACE(k);
    const dovela& d = modelo.dovelas[k];
    EXPECT_EQ(d.nudo_inicial, inicio[k]);
    EXPECT_EQ(d.nudo_final, k == 4 ? 7 : inicio[k] + 1);
    EXPECT_EQ(d.lado, k <= 4);
    // Prismatic bar: 8 m2 over 4 m.
    EXPECT_NEAR(d.area[1], 8.0, 1e-9);
    EXPECT_NEAR(d.area[3], 8.0, 1e-9);
    EXPECT_NEAR(d.longitud, 4.0, 1e-12);
    EXPECT_NEAR(d.peso, 2.5 * 8.0 * 4.0, 1e-9);
    EXPECT_NEAR(d.brazo, 2.0, 1e-12);
  }

  ASSERT_TRUE(lee_estructura_mta(mta));
  EXPECT_TRUE(avisos().textos().empty());
  EXPECT_EQ(NumNudos, 11);
  EXPECT_EQ(NumBarras, 10);
  EXPECT_EQ(NumApoyos, 3);
  EXPECT_EQ(NumCargasTipo, 16);
  EXPECT_EQ(NumHipotesis, 1);
  // Deck nodes at the centroid, 1 m below the top; the shaft under node 7 (x = 16) from its base.
  EXPECT_DOUBLE_EQ(Nudos[4].x, 12.0);
  EXPECT_DOUBLE_EQ(Nudos[4].y, -1.0);
  EXPECT_DOUBLE_EQ(Nudos[5].x, 16.0);
  EXPECT_DOUBLE_EQ(Nudos[5].y, -21.0);
  EXPECT_DOUBLE_EQ(Nudos[6].x, 16.0);
  EXPECT_DOUBLE_EQ(Nudos[6].y, -11.0);
  EXPECT_DOUBLE_EQ(Nudos[7].x, 16.0);
  EXPECT_DOUBLE_EQ(Nudos[11].x, 32.0);
  EXPECT_EQ(Barras[4].nudo1, 4);
  EXPECT_EQ(Barras[4].nudo2, 7);
  EXPECT_EQ(Barras[5].nudo1, 5);
  EXPECT_EQ(Barras[5].nudo2, 6);
  EXPECT_EQ(Barras[6].nudo2, 7);
  EXPECT_EQ(Barras[7].nudo1, 7);
  EXPECT_EQ(Barras[10].nudo2, 11);
  const int nudo_apoyo[] = {1, 5, 11};
  const bool fijo[] = {false, true, false};
  for (int i = 0; i < 3; ++i) {
    const apoyo_vasmo& a = Apoyos[i + 1];
    EXPECT_EQ(a.nudo, nudo_apoyo[i]);
    EXPECT_EQ(a.Cx, fijo[i] ? 1e30 : 0.0);
    EXPECT_EQ(a.Cy, 1e30);
    EXPECT_EQ(a.CTheta, fijo[i] ? 1e30 : 0.0);
  }
  // The self-weight of each bar as two linear loads over its halves: 2.5 x 8 = 20 t/m.
  const double tipo1[] = {20.0, 20.0, 0.0, 2.0};
  const double tipo2[] = {20.0, 20.0, 2.0, 4.0};
  for (int v = 1; v <= 4; ++v) {
    EXPECT_EQ(CargasTipo[15].valores[v], tipo1[v - 1]);
    EXPECT_EQ(CargasTipo[16].valores[v], tipo2[v - 1]);
  }
  EXPECT_EQ(CargasTipo[16].tipo, 10);

  // The pier's three sections per bar come just before deck bar 5, numbered from 3N + 1.
  std::vector<int> esperado;
  for (int s = 1; s <= 12; ++s) esperado.push_back(s);
  for (int s = 25; s <= 30; ++s) esperado.push_back(s);
  for (int s = 13; s <= 24; ++s) esperado.push_back(s);
  EXPECT_EQ(secciones(), esperado);
  EXPECT_EQ(num_secciones, 30);
}

// A double pier: a shaft before bar c(t) and one before c(t) + 2, both with the same section
// numbers; the pier-head bars c(t) and c(t) + 1 load the two shafts (lado false, true).
TEST_F(EstructuraDovelas, PilaDobleDosFustes) {
  prepara(2, 2, 2, 1, 'D', 2);
  genera();
  EXPECT_EQ(num_nudos, 13);
  EXPECT_EQ(num_apoyos, 4);
  const bool lado[] = {false, true, true, true, false, true, false, false, false};
  const int inicio[] = {0, 1, 2, 3, 6, 7, 10, 11, 12};
  const int fin[] = {0, 2, 3, 6, 7, 10, 11, 12, 13};
  for (int k = 1; k <= N; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(modelo.dovelas[k].lado, lado[k]);
    EXPECT_EQ(modelo.dovelas[k].nudo_inicial, inicio[k]);
    EXPECT_EQ(modelo.dovelas[k].nudo_final, fin[k]);
  }
  ASSERT_TRUE(lee_estructura_mta(mta));
  EXPECT_EQ(Apoyos[2].nudo, 4);
  EXPECT_EQ(Apoyos[3].nudo, 8);
  EXPECT_EQ(Apoyos[3].Cx, 1e30);
  EXPECT_EQ(Apoyos[4].nudo, 13);
  EXPECT_DOUBLE_EQ(Nudos[4].x, 12.0);  // x_inicio of bar c(t)
  EXPECT_DOUBLE_EQ(Nudos[8].x, 20.0);  // x_inicio of bar c(t) + 2
  EXPECT_DOUBLE_EQ(Nudos[9].y, -11.0);
  EXPECT_EQ(Barras[5].nudo2, 6);
  EXPECT_EQ(Barras[9].nudo2, 10);

  std::vector<int> esperado;
  for (int s = 1; s <= 9; ++s) esperado.push_back(s);
  for (int s = 25; s <= 30; ++s) esperado.push_back(s);
  for (int s = 10; s <= 15; ++s) esperado.push_back(s);
  for (int s = 25; s <= 30; ++s) esperado.push_back(s);
  for (int s = 16; s <= 24; ++s) esperado.push_back(s);
  EXPECT_EQ(secciones(), esperado);
}

// A tapered bar: Simpson weight and the arm of its centre of gravity from the end section.
TEST_F(EstructuraDovelas, PesoYBrazoDeUnaBarraVariable) {
  prepara(2, 2, 2, 1, 'S', 2);
  // Bar 1: depth 1 m at the start, 2 m in the middle, 4 m at the end (areas 4, 8, 16).
  const double cantos[] = {0.0, 1.0, 2.0, 4.0};
  for (int s = 1; s <= 3; ++s)
    for (int p = 5; p <= 8; ++p) modelo.tablero[1].parametros[s][p] = cantos[s] / 4.0;
  genera();
  const dovela& d = modelo.dovelas[1];
  const double suma = 4.0 + 4.0 * 8.0 + 16.0;
  EXPECT_NEAR(d.peso, 2.5 * 4.0 * suma / 6.0, 1e-9);
  EXPECT_NEAR(d.brazo, 4.0 * (4.0 + 2.0 * 8.0) / suma, 1e-12);
  ASSERT_TRUE(lee_estructura_mta(mta));
  EXPECT_DOUBLE_EQ(Nudos[1].y, -0.5);  // centroid of the start section
  EXPECT_DOUBLE_EQ(Nudos[2].y, -1.0);
}

// A data file whose deck section types are missing, or have no concrete, is refused with a
// message naming the bar, before anything wrong is written.
TEST_F(EstructuraDovelas, SeccionSinHormigonSeRechaza) {
  struct Caso {
    const char* nombre;
    bool sin_secciones;
  };
  for (const Caso& caso : {Caso{"sin área", false}, Caso{"sin secciones", true}}) {
    SCOPED_TRACE(caso.nombre);
    avisos_registrados().limpia();
    prepara(2, 2, 2, 1, 'S', 2);
    for (int s = 1; s <= 3; ++s)
      for (int p = 5; p <= 8; ++p) modelo.tablero[3].parametros[s][p] = 0.0;
    escribe_secciones_tipo_dovelas(vmr, modelo);
    if (caso.sin_secciones) escribe_bytes("D-obra.VMR", "**SECCION_TIPO\r\n");
    const int esperada = caso.sin_secciones ? 1 : 3;
    EXPECT_THROW(escribe_estructura_dovelas(mta, vmr, N, modelo.dovelas, 2, modelo.pilas, 2, 1,
                                            modelo.tablero, num_nudos, num_barras, num_apoyos),
                 Detencion);
    ASSERT_FALSE(avisos().textos().empty());
    EXPECT_NE(
        avisos().textos().back().find("Barra de Tablero nº " + std::to_string(esperada) + ":"),
        std::string::npos)
        << avisos().textos().back();
  }
}

// The section types: 3 per deck bar, then 3 per pier bar at y = 0, H/2nb ... H; dimensions
// interpolated between two types or tapered from one.
TEST_F(EstructuraDovelas, SeccionesTipoDeTableroYPilas) {
  prepara(5, 5, 5, 2, 'S', 3);  // 30 deck bars, two piers of 30 m with 3 lifts
  ASSERT_EQ(N, 30);
  modelo.num_secciones_pila = 2;
  seccion_pila_dovelas& arranque = modelo.secciones_pila[1];
  arranque.ancho = 6.0;
  seccion_pila_dovelas& superior = modelo.secciones_pila[2];
  superior = modelo.secciones_pila[1];
  superior.ancho = 4.0;
  modelo.pilas[1].seccion_arranque = 1;
  modelo.pilas[1].seccion_superior = 2;
  modelo.secciones_pila[2].talud_ancho = 0.02;
  modelo.pilas[2].seccion_arranque = 2;
  modelo.pilas[2].seccion_superior = 2;
  escribe_secciones_tipo_dovelas(vmr, modelo);

  const std::vector<std::string> lineas = lineas_de(lee_bytes("D-obra.VMR"));
  ASSERT_GE(lineas.size(), 3u);
  EXPECT_EQ(lineas[0],
            "/ Archivo Generado por Preprocesador VasmoDov para puentes construidos por voladizos "
            "sucesivos");
  EXPECT_EQ(lineas[1], "");
  EXPECT_EQ(lineas[2], "**SECCION_TIPO");
  int hormigon_antes_de_pilas = 0;
  std::vector<std::string> nombres;
  std::vector<double> anchos;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (lineas[i] == " *HORMIGON" && nombres.empty()) ++hormigon_antes_de_pilas;
    if (lineas[i].rfind("/Pila ", 0) == 0) {
      nombres.push_back(lineas[i].substr(1));
      double b = 0.0;
      ASSERT_TRUE(convierte_real(
          lineas[i + 4].substr(0, 8).substr(lineas[i + 4].find_first_not_of(' ')), b));
      anchos.push_back(b / 100.0);
    }
  }
  EXPECT_EQ(hormigon_antes_de_pilas, 90);
  const std::vector<std::string> y = {"0.00",  "5.00",  "10.00", "10.00", "15.00",
                                      "20.00", "20.00", "25.00", "30.00"};
  ASSERT_EQ(nombres.size(), 18u);
  for (std::size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(nombres[k], "Pila 1 x =" + y[k]);
    EXPECT_EQ(nombres[9 + k], "Pila 2 x =" + y[k]);
  }
  EXPECT_NEAR(anchos[0], 4.0, 1e-9);   // top type at y = 0
  EXPECT_NEAR(anchos[4], 5.0, 1e-9);   // halfway
  EXPECT_NEAR(anchos[8], 6.0, 1e-9);   // base type at y = H
  EXPECT_NEAR(anchos[9], 5.2, 1e-9);   // 4.0 + 2 x 0.02 x 30
  EXPECT_NEAR(anchos[17], 4.0, 1e-9);  // the type's own width at y = H
}

}  // namespace
