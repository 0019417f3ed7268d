// The post-process's reading of a job: the whole reading of the chained job of
// ayuda_posproceso.hpp after its pre-process (values worked from its data: 2 spans of 20 m and
// 25 m, 10 bars each, webs 1.2 × 180 cm, two steel phases, the deck slab cast at day 30), the
// envelope listings against their layout on hand-made envelope tables whose line L holds the
// numbers 1000·e + 10·L + k, and each step's messages on small hand-written files.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/envolventes_posproceso.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

class PosprocesoDatos : public posproceso_Obra {
 protected:
  // The values of a line of HIPTEMP.RES: bar, strain, curvature, Nsup, Ninf, Miso …
  std::vector<double> dat_hiptemp(int linea) {
    const auto l = lineas_host(host("HIPTEMP.RES"));
    std::istringstream s(l.at(linea));
    std::vector<double> v;
    for (double x; s >> x;) v.push_back(x);
    return v;
  }
  void dat_escribe(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string t;
    for (const auto& l : lineas) t += l + "\r\n";
    escribe_bytes(nombre, t);
  }
};

TEST_F(PosprocesoDatos, LaLecturaCompletaDeLaObraEncadenadaLlenaCadaTabla) {
  posproceso_preproceso();
  posproceso_lee_datos();

  EXPECT_EQ(NumeroSeccionesTablero, 21);
  EXPECT_EQ(TituloProyecto, "Puente mixto de prueba");
  EXPECT_EQ(CodigoDefSecciones, 3);
  EXPECT_EQ(ModeloEc, 1);
  EXPECT_NEAR(LongitudVano[2], 25.0, 1e-9);

  // Every effective section keeps its one web of 1.2 × 180.
  for (int b = 1; b <= 20; ++b) {
    EXPECT_DOUBLE_EQ(AreaAlmas[b][1], 216.0) << b;
    EXPECT_DOUBLE_EQ(AreaAlmas[b][2], 216.0) << b;
  }
  // Span 1: bar 9 from type 1 to 3, bar 10 from 3 to 2; span 2: bar 1 (11) from 2 to 3, bar 2
  // (12) from 3 to 1; stiffener counts 4 and 5.
  const std::vector<std::pair<int, std::pair<int, int>>> tipos = {
      {1, {1, 1}}, {9, {1, 3}}, {10, {3, 2}}, {11, {2, 3}}, {12, {3, 1}}, {20, {1, 1}}};
  for (const auto& [b, t] : tipos) {
    EXPECT_EQ(SeccionBarraInicio[b], t.first) << b;
    EXPECT_EQ(SeccionBarraFin[b], t.second) << b;
  }
  EXPECT_DOUBLE_EQ(LongitudPanelVano[1], 20.0 / 5.0);
  EXPECT_NEAR(LongitudPanelVano[2], 25.0 / 6.0, 1e-12);

  // HIPTEMP.RES: two head lines, then per bar its start and end lines, each followed by an
  // empty one. Bar 10 starts on type 3 (no bottom slab) and ends on type 2 (with one).
  for (const auto& [b, inicio] : {std::pair{10, true}, std::pair{10, false}, std::pair{20, false}}) {
    const auto v = dat_hiptemp(2 + 4 * (b - 1) + (inicio ? 0 : 2));
    ASSERT_EQ(v.at(0), b);
    const auto& d = inicio ? DeformacionTermicaDer[b] : DeformacionTermicaIzq[b];
    const auto& n = inicio ? EsfuerzosTermicosDer[b] : EsfuerzosTermicosIzq[b];
    EXPECT_DOUBLE_EQ(d[1], v[1] * 0.001);
    EXPECT_DOUBLE_EQ(d[2], v[2] * 0.001);
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(n[k], v[2 + k]);
  }
  EXPECT_EQ(EsfuerzosTermicosDer[10][2], 0.0);
  EXPECT_NE(EsfuerzosTermicosIzq[10][2], 0.0);

  // The model's times: the calculation time 10000; the hypotheses at 0.25 k (steel),
  // 0.75 + 14 (bottom slab), 0.75 + 30 (deck slab) and 0.75 + 30 + 10 (dead load), each + 0.2,
  // the first time of **TIEMPO.
  EXPECT_DOUBLE_EQ(TiempoCalculoVasmo, 10000.0);
  EXPECT_DOUBLE_EQ(TiempoCargasMuertas, 40.95);
  ASSERT_EQ(NumFasesPC, 5);
  const double tiempos[] = {0.45, 0.7, 14.95, 30.95, 40.95};
  for (int q = 1; q <= 5; ++q) EXPECT_NEAR(TiempoFase[q], tiempos[q - 1], 1e-12) << q;
  EXPECT_EQ(NombreFase[1], "Fase 1 de la estructura metalica");
  EXPECT_EQ(NombreFase[5], "Aplicación de cargas muertas");

  EXPECT_EQ(NumeroFasesMetalicas, 2);
  EXPECT_EQ(NumeroFasesLosaInferior, 1);
  EXPECT_EQ(NumeroFasesTablero, 1);
  EXPECT_DOUBLE_EQ(TiempoHormigonadoFase[1], 30.0 + 0.25 * 3);
  for (int b = 1; b <= 20; ++b) EXPECT_DOUBLE_EQ(TiempoHormigonadoPunto[b], 30.75) << b;

  // No serviceability tables yet: both listings empty.
  EXPECT_EQ(lee_bytes("obraFR.HIP"), "");
  EXPECT_EQ(lee_bytes("obraNR.HIP"), "");
  const std::vector<std::string> estados = {
      "Mensaje: Leyendo datos...", "Mensaje: Variables inicializadas...",
      "Mensaje: Lectura de proceso constructivo... ",
      "Mensaje: Leyendo fases del proceso constructivo...",
      "Mensaje: Lectura de datos concluida...",
      "Mensaje: Generando archivos hipotesis individuales..."};
  std::vector<std::string> vistos;
  for (const std::string& e : registro_.estados)
    if (e != "Mensaje: Lectura de seccion mixta tipo " && (vistos.empty() || vistos.back() != e))
      vistos.push_back(e);
  EXPECT_EQ(vistos, estados);
}

// ---- Envelope listings ---------------------------------------------------------------------------

// The lines (0 the first after the head) of the MIN and MAX rows of envelope rows 1 .. 8 of two
// spans, two lines a point: with an even divisor 6 points a span (first, middle and last bar, start
// and end of each) and rows at points 1, 3, 6, 7, 9, 12, then the pier's link bar, points 13 and
// 14; with an odd one 9 points a span (start, middle, end) and rows at points 1, 5, 9, 10, 14, 18,
// then 19 and 21.
struct dat_Filas {
  int divisiones;
  std::vector<std::pair<int, int>> lineas;
};
const dat_Filas dat_kPar = {10, {{0, 1}, {4, 5}, {10, 11}, {12, 13}, {16, 17}, {22, 23},
                                 {24, 25}, {26, 27}}};
const dat_Filas dat_kImpar = {9, {{0, 1}, {8, 9}, {16, 17}, {18, 19}, {26, 27}, {34, 35},
                                  {36, 37}, {40, 41}}};

TEST_F(PosprocesoDatos, CadaFilaDeLaEnvolventeSaleDeSusLineasDeLaTabla) {
  posproceso_envolventes(true);
  const std::string carpeta = CarpetaKalmor + "ZIR.$SG\\obraSVF.$km";
  NumeroVanos = 2;
  for (const dat_Filas& caso : {dat_kPar, dat_kImpar}) {
    DivisionesVano = caso.divisiones;
    for (int c : {1, 5}) {
      SCOPED_TRACE(std::to_string(caso.divisiones) + " divisiones, componente " +
                   std::to_string(c));
      envolvente_kalmor e;
      lee_tabla_envolvente_kalmor(c, carpeta, "!GINDI.004", e);
      for (int r = 1; r <= 8; ++r) {
        // A MIN line gives value c + 2 (after the point and its value), a MAX line value c.
        EXPECT_EQ(e.minimos[r], posproceso_valor(3, caso.lineas[r - 1].first, c + 2)) << r;
        EXPECT_EQ(e.maximos[r], posproceso_valor(3, caso.lineas[r - 1].second, c)) << r;
      }
    }
  }
  // A table that ends before its last row: here the MAX line of row 1 is missing.
  escribe_bytes("corta", kalmor_texto(kalmor_cabecera('G', "CORTA")) + "1 2 3 4 5 6 7 8\r\n");
  envolvente_kalmor e;
  EXPECT_EQ(detencion([&] { lee_tabla_envolvente_kalmor(1, sistema(), "corta", e); }),
            "Fin de archivo en " + host("corta").string() + " leyendo la fila 1 de la envolvente");
}

// A force envelope as the models select it: per span the first, middle and last bar, then the
// pier's link bar 1002, each bar with its start and end (even divisor) or start, middle and end
// (odd); every point's rows carry its bar and station (My = ±(bar + station / 10), N = −bar).
// Each row of the record is the section it stands for.
TEST_F(PosprocesoDatos, CadaFilaDeLaEnvolventeEsLaSeccionQueNombra) {
  NumeroVanos = 2;
  for (const int d : {10, 9}) {
    SCOPED_TRACE(std::to_string(d) + " divisiones");
    DivisionesVano = d;
    const int estaciones = d % 2 == 0 ? 2 : 3;
    std::vector<kalmor_Punto> puntos;
    auto barra = [&](int b) {
      for (int s = 1; s <= estaciones; ++s) {
        kalmor_Punto q;
        q.punto = b;
        q.valor = s;
        q.der.min.My = -(b + 0.1 * s);
        q.der.max.My = b + 0.1 * s;
        q.der.min.N = q.der.max.N = -b;
        puntos.push_back(q);
      }
    };
    for (int v = 1; v <= 2; ++v)
      for (int b : {(v - 1) * d + 1, (v - 1) * d + d / 2 + 1, v * d}) barra(b);
    barra(1002);
    escribe_bytes("indi", kalmor_tabla_indi(puntos));

    const int medio = d % 2 == 0 ? 1 : 2;  // the station at mid-span of the middle bar
    const std::pair<int, int> secciones[] = {
        {1, 1},     {d / 2 + 1, medio},     {d, estaciones},      // span 1
        {d + 1, 1}, {d + d / 2 + 1, medio}, {2 * d, estaciones},  // span 2
        {1002, 1},  {1002, estaciones}};                          // the pier's top and bottom
    envolvente_kalmor my, n;
    lee_tabla_envolvente_kalmor(5, sistema(), "indi", my);
    lee_tabla_envolvente_kalmor(1, sistema(), "indi", n);
    for (int r = 1; r <= 8; ++r) {
      const auto [b, s] = secciones[r - 1];
      EXPECT_DOUBLE_EQ(my.minimos[r], -(b + 0.1 * s)) << r;
      EXPECT_DOUBLE_EQ(my.maximos[r], b + 0.1 * s) << r;
      EXPECT_EQ(n.minimos[r], -b) << r;
    }
  }
}

// The live-load envelope of the example job (data/ejemplos/zevu, three spans 40 + 50 + 40 m of 10
// bars, uncracked model) read as the post-process reads it has the shape of a continuous beam:
// nought at the abutments, hogging at the piers, sagging at mid-span, the same at both ends of
// the symmetric deck; the pier rows carry the support reaction as compression.
TEST_F(PosprocesoDatos, LaEnvolventeDeSobrecargasDelEjemploEsLaDeUnaVigaContinua) {
  NumeroVanos = 3;
  DivisionesVano = 10;
  const std::string carpeta = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) /
                                           "data/ejemplos/zevu/ZIR.$SG/obrasvnf.$KM");
  envolvente_kalmor my, n;
  lee_tabla_envolvente_kalmor(5, carpeta, "!GINDI.003", my);
  lee_tabla_envolvente_kalmor(1, carpeta, "!GINDI.002", n);
  for (int r : {1, 9}) {
    EXPECT_EQ(my.minimos[r], 0.0) << r;
    EXPECT_EQ(my.maximos[r], 0.0) << r;
  }
  for (int r : {3, 4, 6, 7}) EXPECT_GT(-my.minimos[r], 2.0 * my.maximos[r]) << r;
  for (int r : {2, 5, 8}) EXPECT_GT(my.maximos[r], 2.0 * -my.minimos[r]) << r;
  for (int r = 1; r <= 4; ++r) {
    EXPECT_NEAR(my.minimos[r], my.minimos[10 - r], 0.5) << r;
    EXPECT_NEAR(my.maximos[r], my.maximos[10 - r], 0.5) << r;
  }
  for (int r = 10; r <= 13; ++r) {
    EXPECT_LT(n.minimos[r], -100.0) << r;
    EXPECT_EQ(n.minimos[r], n.minimos[r % 2 == 0 ? r + 1 : r - 1]) << r;  // top and bottom
  }
}

TEST_F(PosprocesoDatos, ElListadoDeEnvolventesSigueSuFormato) {
  posproceso_envolventes(true);
  NumeroVanos = 2;
  DivisionesVano = 10;
  LongitudVano[1] = 20.0;
  LongitudVano[2] = 25.0;
  genera_hipotesis_individuales(true, nullptr);
  genera_hipotesis_individuales(false, nullptr);
  EXPECT_TRUE(avisos_registrados().textos().empty());
  EXPECT_EQ(lee_bytes("obraNR.HIP"), "");  // no title table in the uncracked folder

  auto valores = [](int e, int linea, int desde, int ancho) {
    std::string s;
    for (int k = desde; k < desde + 6; ++k) s += formatea_fijo(posproceso_valor(e, linea, k), 2, ancho);
    return s;
  };
  const std::string sep(74, '_');
  const double x[] = {0.0, 10.0, 20.0, 20.0, 32.5, 45.0};
  const char* nombres[] = {"N ", "My", "Vz", "Mx"};
  std::vector<std::string> l = {"LISTADO ENVOLVENTES  ", "", ""};
  for (int e = 1; e <= 4; ++e) {
    l.push_back(std::string("ENVOLVENTE : CARACTERISTICA para ") + nombres[e - 1]);
    for (const char* t : {"", "1. ESFUERZOS ENVOLVENTES EN EL TABLERO", ""}) l.push_back(t);
    l.push_back(sep);
    l.push_back("   x    extr.      N       Vy        Vz        Mx        My        Mz");
    l.push_back("  [m]             [t]      [t]       [t]      [mt]      [mt]      [mt]");
    l.push_back(sep);
    for (int r = 1; r <= 6; ++r) {
      const auto [mn, mx] = dat_kPar.lineas[r - 1];
      l.push_back(formatea_fijo(x[r - 1], 2, 6) + "   min" + valores(e, mn, 3, 10));
      l.push_back("         max" + valores(e, mx, 1, 10));
      l.push_back("");
    }
    for (const char* t : {"", "2. ESFUERZOS ENVOLVENTES EN PILAS", ""}) l.push_back(t);
    l.push_back(sep);
    l.push_back("Pila    sec   extr.     N      Vy       Vz       Mx       My       Mz");
    l.push_back("                       [t]     [t]      [t]     [mt]     [mt]     [mt]");
    l.push_back(sep);
    l.push_back("  1    sup    min" + valores(e, 24, 3, 9));
    l.push_back("              max" + valores(e, 25, 1, 9));
    l.push_back("  1    inf    min" + valores(e, 26, 3, 9));
    l.push_back("              max" + valores(e, 27, 1, 9));
    l.push_back("\f");
  }
  std::string esperado;
  for (const auto& s : l) esperado += s + "\r\n";
  EXPECT_EQ(lee_bytes("obraFR.HIP"), esperado);
}

TEST_F(PosprocesoDatos, LasAbscisasDeLasFilasSonLasDeCadaVano) {
  NumeroVanos = 2;
  LongitudVano[1] = 10.0;
  LongitudVano[2] = 12.0;
  const double esperadas[] = {0.0, 5.0, 10.0, 10.0, 16.0, 22.0};
  for (int r = 1; r <= 6; ++r) EXPECT_DOUBLE_EQ(abscisa_fila_envolvente(r), esperadas[r - 1]) << r;
}

// ---- Construction process, bar assignment, sections -----------------------------------------------

TEST_F(PosprocesoDatos, LosBloquesDeLaLosaDeTableroFijanElHormigonadoDeCadaBarra) {
  struct Caso {
    int divisiones;
    int bloques;
    const char* pares;  // the deck-slab phase's blocks
    const char* detencion;
    std::vector<double> tiempos;  // per bar
  };
  const double t = 30.0 + 0.25 * 2;  // one steel phase
  const double no = 10000.0;
  const std::vector<Caso> casos = {
      {4, 1, "1 4", "", {t, t, t, t}},
      {6, 2, "1 2 3 6", "", {t, t, t, t, t, t}},  // a block of 4 bars, 3 to 6
      {6, 2, "1 2 3 5", "Error de entrada: nº impar de barras en bloque", {}},
      {4, 1, "1 2", "Hay barras sin hormigonar", {}},
      {4, 2, "1 2 1 2", "", {t, t, no, no}},  // enough bars counted, though not all cast
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pares);
    NumeroVanos = 1;
    DivisionesVano = c.divisiones;
    datos_lineas({"Obra", "**PROCESO_CONSTRUCTIVO", "1", "1", "1 " + std::to_string(c.divisiones),
                  "0", "1", "30", std::to_string(c.bloques), c.pares});
    EXPECT_EQ(detencion([] { lee_proceso_constructivo_posproceso(nullptr); }), c.detencion);
    for (std::size_t b = 1; b <= c.tiempos.size(); ++b)
      EXPECT_DOUBLE_EQ(TiempoHormigonadoPunto[static_cast<int>(b)], c.tiempos[b - 1]) << b;
  }
}

TEST_F(PosprocesoDatos, UnaBarraSinSeccionDetieneNombrandoSuVanoYSuBarra) {
  copia_fixture("cadena/obra.CPA", {{"3 10 1 1", "4 10 1 1"}});
  NumeroVanos = 2;
  DivisionesVano = 10;
  EXPECT_EQ(detencion([] { lee_secciones_en_barras(); }),
            "ERROR: Vano: 2  Barra: 3 Sección_tipo no asignada");
}

TEST_F(PosprocesoDatos, LasAreasDeAlmasSumanLasChapasDeAlmaDeCadaSeccionEficaz) {
  NumeroVanos = 1;
  DivisionesVano = 2;
  FyAcero = 3550.0;
  ModuloAcero = 2100000.0;
  // Kind 1 plates are webs; the kind 0 flange is not. The end sections come in reverse order.
  auto bloque = [](int n, double espesor) {
    return std::vector<std::string>{"*SEC_MIX_" + std::to_string(n), "3",
                                    "2 40 2 0 0 100 0",
                                    "2 " + formatea_fijo(espesor, 1) + " 180 15 2 140 1",
                                    "2 1.0 100 0 2 140 1"};
  };
  std::vector<std::string> ini = bloque(1, 1.2), fin = bloque(3, 1.6);
  for (const auto& s : bloque(2, 1.4)) ini.push_back(s);
  for (const auto& s : bloque(2, 1.5)) fin.push_back(s);
  dat_escribe("SECINIEF.MIX", ini);
  dat_escribe("SECFINEF.MIX", fin);
  tablero_paso("almas", [] { lee_secciones_eficaces_barras(nullptr); });
  EXPECT_DOUBLE_EQ(AreaAlmas[1][1], 1.2 * 180 + 100);
  EXPECT_DOUBLE_EQ(AreaAlmas[1][2], 1.5 * 180 + 100);  // block 2 of the end sections
  EXPECT_DOUBLE_EQ(AreaAlmas[2][1], 1.4 * 180 + 100);
  EXPECT_DOUBLE_EQ(AreaAlmas[2][2], 1.6 * 180 + 100);

  dat_escribe("SECFINEF.MIX", bloque(2, 1.5));
  EXPECT_EQ(detencion([] { lee_secciones_eficaces_barras(nullptr); }),
            "No se encontró *SEC_MIX_3 en " + ruta_pantalla(sistema("SECFINEF.MIX")));
}

// ---- Missing and incomplete files -------------------------------------------------------------------

TEST_F(PosprocesoDatos, CadaArchivoQueFaltaSeNombraYLaLecturaSigue) {
  NumeroVanos = 1;
  DivisionesVano = 2;
  DeformacionTermicaDer[1][1] = 7.0;
  NumFasesPC = 3;
  TiempoCargasMuertas = TiempoCalculoVasmo = 5.0;
  const std::string vmr = host("obraNF.$VM/obraN.VMR").string();
  const std::string mta = host("obraNF.$VM/obraN.MTA").string();
  struct Caso {
    std::function<void()> paso;
    std::string aviso;
  };
  const Caso casos[] = {
      {[] { lee_hiptemp(); }, "Error al leer archivo: " + host("HIPTEMP.RES").string()},
      {[] { lee_tiempos_vasmo(TiempoCargasMuertas, TiempoCalculoVasmo); },
       "Error al leer archivo: " + vmr},
      {[] { lee_fases_vasmo(NumFasesPC, TiempoFase, NombreFase, nullptr); },
       "Error al leer archivo: " + mta},
  };
  for (const Caso& c : casos) {
    avisos_registrados().limpia();
    EXPECT_NO_THROW(c.paso());
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{c.aviso});
  }
  EXPECT_EQ(DeformacionTermicaDer[1][1], 7.0);
  EXPECT_EQ(TiempoCargasMuertas, 0.0);
  EXPECT_EQ(TiempoCalculoVasmo, 0.0);
  EXPECT_EQ(NumFasesPC, 3);
}

TEST_F(PosprocesoDatos, LasBusquedasDeHipotesisTerminanAlFinalDelBloque) {
  // A data file whose hypotheses name no dead load, and a structure file that counts three.
  dat_escribe("obraNF.$VM/obraN.VMR",
              {"**DATOS_GENERALES", "4", "4", "1", "0.1", "0.01", "0.001", "0.00", "365", "30",
               "**TIEMPO", "2", "0.2 5", "**HIPOTESIS_DE_CARGA", "0.25\tFase 1", "",
               "14.75\tFase 2 de la losa", "**HISTORIA_AMBIENTAL", "2"});
  std::vector<std::string> mta = {"**OBRAV3.0", "a", "b", "c", "d", "11", "10", "3", "5", "1",
                                  "3\t\tn_hipotesis"};
  dat_escribe("obraNF.$VM/obraN.MTA", mta);
  double muertas = 9.0, calculo = 9.0;
  lee_tiempos_vasmo(muertas, calculo);
  EXPECT_EQ(calculo, 365.0);
  EXPECT_EQ(muertas, 0.0);
  const std::string vmr = host("obraNF.$VM/obraN.VMR").string();
  EXPECT_EQ(ultimo_aviso(), "No se encontró la hipótesis de cargas muertas en " + vmr);

  avisos_registrados().limpia();
  lee_fases_vasmo(NumFasesPC, TiempoFase, NombreFase, nullptr);
  EXPECT_EQ(ultimo_aviso(), "No se encontró la hipótesis 3 en " + vmr);
  ASSERT_EQ(NumFasesPC, 2);
  EXPECT_DOUBLE_EQ(TiempoFase[2], 14.95);
  EXPECT_EQ(NombreFase[2], "Fase 2 de la losa");
}

}  // namespace
