// The SLS checks along the deck run end to end on the chained job of ayuda_posproceso.hpp (two
// spans of 20 m and 25 m, 10 bars each): its pre-process, real runs of the time-dependent engine
// on both models, the post-process's reading and the ULS sequence, then the main window's SLS
// sequence on hand-made serviceability tables of the frame program — stresses of the construction
// process, stresses of the envelopes, their sums at both instants, local plastification, cracking,
// deflections and camber. No step may halt or tell the user anything. Then what the files give
// back: every file of the sequence; the sums are the tables plus the construction-process stresses
// of each section's own station; the plastification chart takes the extreme comparison stresses
// of the sums; widths only where the rare combination cracks the slab; the deflections of the
// tables; the camber's parabolas are those of the normal equations over the model's nodes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/comprobaciones/cortante_elu.hpp"
#include "bridges/composite/comprobaciones/fisuracion.hpp"
#include "bridges/composite/comprobaciones/flechas.hpp"
#include "bridges/composite/comprobaciones/flexion_elu.hpp"
#include "bridges/composite/comprobaciones/interaccion_elu.hpp"
#include "bridges/composite/comprobaciones/plastificaciones.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resistencias_barras.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/comprobaciones/sumas_tensiones.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/comprobaciones/tensiones_proceso.hpp"
#include "bridges/composite/comprobaciones/tensiones_servicio.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"
#include "common/numeros.hpp"

namespace {

constexpr int elc_kPuntos = 20;
constexpr std::size_t elc_kCabeceraListado = 8;

// Whitespace-separated numbers of a text; other fields are skipped.
std::vector<double> elc_numeros(const std::string& linea) {
  std::istringstream s(linea);
  std::vector<double> v;
  for (std::string t; s >> t;) {
    double x = 0.0;
    if (convierte_real(t, x)) v.push_back(x);
  }
  return v;
}

// The MIN and MAX rows of every section of a stress table or summed file, by (point, start):
// a MIN row holds the point, "ini"/"fin" and "MIN", the next row beginning with "MAX" is its MAX
// row; the numbers after the labels.
struct elc_Filas {
  std::vector<double> min, max;
};
std::map<std::pair<int, bool>, elc_Filas> elc_filas(const std::filesystem::path& ruta) {
  std::map<std::pair<int, bool>, elc_Filas> filas;
  const auto lineas = lineas_host(ruta);
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    std::istringstream s(lineas[i]);
    std::string n, lado, etiqueta;
    if (!(s >> n >> lado >> etiqueta) || etiqueta != "MIN" || (lado != "ini" && lado != "fin"))
      continue;
    int punto = 0;
    if (!convierte_entero(n, punto)) continue;
    elc_Filas f;
    f.min = elc_numeros(lineas[i].substr(lineas[i].find("MIN") + 3));
    for (std::size_t j = i + 1; j < lineas.size(); ++j) {
      const auto p = lineas[j].find("MAX");
      if (p == std::string::npos) continue;
      f.max = elc_numeros(lineas[j].substr(p + 3));
      break;
    }
    filas[{punto, lado == "ini"}] = f;
  }
  return filas;
}

// The rows of a chart data file after its column line, as numbers.
std::vector<std::vector<double>> elc_filas_dpl(const std::filesystem::path& ruta) {
  const auto lineas = lineas_host(ruta);
  std::vector<std::vector<double>> filas;
  for (std::size_t i = 1; i < lineas.size(); ++i) filas.push_back(elc_numeros(lineas[i]));
  return filas;
}

kalmor_Esfuerzos elc_esf(double n, double vz, double mx, double my) {
  kalmor_Esfuerzos e;
  e.N = n;
  e.Vz = vz;
  e.Mx = mx;
  e.My = my;
  return e;
}

// An envelope table of the ULS checks: `lado(n, der, minimo)` gives each row.
template <class Filas>
std::string elc_tabla_elu(Filas lado) {
  std::vector<kalmor_Barra> barras;
  for (int n = 1; n <= elc_kPuntos; ++n) {
    kalmor_Barra b;
    b.barra = n;
    b.inicio.min = lado(n, true, true);
    b.inicio.max = lado(n, true, false);
    b.fin.min = lado(n, false, true);
    b.fin.max = lado(n, false, false);
    b.fin.distancia = n <= 10 ? 2.0 : 2.5;
    barras.push_back(b);
  }
  return kalmor_tabla_envolvente(barras);
}

// The parabola of the normal equations (Cramer's rule) through the points.
std::array<double, 3> elc_normales(const std::vector<double>& x, const std::vector<double>& y) {
  double s[5] = {}, t[3] = {};
  for (std::size_t i = 0; i < x.size(); ++i) {
    double p = 1.0;
    for (int k = 0; k < 5; ++k, p *= x[i]) {
      s[k] += p;
      if (k < 3) t[k] += p * y[i];
    }
  }
  const auto det = [](const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double a[3][3] = {{s[0], s[1], s[2]}, {s[1], s[2], s[3]}, {s[2], s[3], s[4]}};
  std::array<double, 3> r{};
  for (int c = 0; c < 3; ++c) {
    double m[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i][j] = j == c ? t[i] : a[i][j];
    r[static_cast<std::size_t>(c)] = det(m) / det(a);
  }
  return r;
}

// Mid-span displacements (m) of the hand-made tables: [model 0 cracked, 1 uncracked][span][0 the
// live load, 1 the vehicle].
constexpr double elc_kFlechas[2][2][2] = {{{0.0081, 0.0062}, {0.0143, 0.0118}},
                                          {{0.0052, 0.0041}, {0.0097, 0.0080}}};

class ElsCadena : public posproceso_Obra {
 protected:
  void TearDown() override {
    reinicia_puntos_calculo();
    reinicia_combinaciones_termicas();
    reinicia_tensiones_proceso();
    reinicia_fisuracion();
    posproceso_Obra::TearDown();
  }

  // The ULS tables, as in the ULS sequence's own end-to-end test.
  static void elc_tablas_elu() {
    kalmor_escribe("TAB.$KM\\!GTFLX.005", elc_tabla_elu([](int n, bool der, bool minimo) {
                     return elc_esf(0, 0, 0, minimo ? -50.0 - 5 * n : 80.0 + 4 * n + (der ? 0 : 2));
                   }));
    kalmor_escribe("TAB.$KM\\!GTCOR.003", elc_tabla_elu([](int n, bool der, bool minimo) {
                     return elc_esf(0, minimo ? -(20.0 + n) : 15.0 + n + (der ? 0 : 1), 0, 0);
                   }));
    kalmor_escribe("TAB.$KM\\!GINT.004", elc_tabla_elu([](int n, bool, bool minimo) {
                     return minimo ? elc_esf(0, 3, -(5.0 + n), 40) : elc_esf(0, -4, 6.0 + n, -60);
                   }));
    kalmor_escribe("TAB.$KM\\!GINT.003", elc_tabla_elu([](int, bool, bool minimo) {
                     return minimo ? elc_esf(0, -25, 2, 30) : elc_esf(0, 22, -3, -20);
                   }));
    kalmor_escribe("TAB.$KM\\!GINT.005", elc_tabla_elu([](int n, bool, bool minimo) {
                     return minimo ? elc_esf(0, 5, 1, -50.0 - 5 * n) : elc_esf(0, -6, -1, 80.0 + 4 * n);
                   }));
  }

  // The serviceability tables of both models: per combination (FR 0.7, PP 1.0, CP 0.5 of the
  // same forces) its list file, with the thermal pair CT01 (0.6) and CB01 (0.5), and its My and
  // Vz envelopes; hogging over the pier (points 9 to 12), sagging in the spans. The "der" MIN row
  // and the "izq" MAX row combine the thermal action. Then the displacement tables of the live
  // load (cases 2, 4) and the vehicle (6, 8), nodes 1 .. 21.
  static void elc_tablas_servicio() {
    const std::pair<const char*, double> combinaciones[] = {{"FR", 0.7}, {"PP", 1.0}, {"CP", 0.5}};
    for (const char* modelo : {"F", "NF"}) {
      const std::string carpeta = std::string("SV") + modelo + ".$KM\\";
      for (const auto& [comb, k] : combinaciones) {
        kalmor_escribe(carpeta + "!LSV" + comb + ".001",
                       kalmor_lista_termica({{{{"CA01", 1.0, false},
                                               {"CT01", 0.6, true},
                                               {"CB01", 0.5, true}},
                                              {{"CC01", 1.2, false}},
                                              {{"CD01", 1.0, false}}}}));
        for (const char* sufijo : {"4", "2"}) {
          std::vector<kalmor_Punto> puntos;
          for (int n = 1; n <= elc_kPuntos; ++n) {
            const double apoyo = n >= 9 && n <= 12 ? 1.0 : 0.0;
            kalmor_Punto q;
            q.punto = n;
            q.valor = 0.5;
            for (kalmor_Lado* lado : {&q.der, &q.izq}) {
              const double d = lado == &q.der ? 0.0 : 1.0;
              lado->min = elc_esf(-5 * k, -(40.0 + 2 * n + d) * k, -3 * k,
                                  -(60.0 + 5 * n + 500 * apoyo + d) * k);
              lado->max = elc_esf(4 * k, (30.0 + 2 * n + d) * k, 2 * k,
                                  (150.0 + 8 * n - 250 * apoyo + d) * k);
            }
            q.der.texto = "Min:CT01/Max:CA01";
            q.izq.texto = "Min:CA01/Max:CB01";
            puntos.push_back(q);
          }
          kalmor_escribe(carpeta + "!GSV" + comb + ".00" + sufijo, kalmor_tabla_termica(puntos));
        }
      }
    }
    for (int m = 0; m < 2; ++m) {
      for (int v = 0; v < 2; ++v) {
        for (int c = 0; c < 2; ++c) {
          std::vector<kalmor_Nudo> nudos;
          const int medio = 10 * v + 6;
          for (int nudo = 1; nudo <= 21; ++nudo)
            nudos.push_back({nudo, 0.0, 0.001, nudo == medio ? -elc_kFlechas[m][v][c] : -0.0001 * nudo});
          const int caso = 2 * (v + 1) + 4 * c;
          kalmor_escribe(std::string(m == 0 ? "SVF" : "SVNF") + ".$KM\\!DDESP.00" + std::to_string(caso),
                         kalmor_tabla_desplazamientos(nudos));
        }
      }
    }
  }

  // The main window's sequence up to the SLS checks: construction moments and the ULS checks.
  void elc_secuencia_elu() {
    tablero_paso("momentos del proceso", [this] {
      lee_momentos_metalicos_vasmo(&registro_);
      lee_momentos_permanentes_vasmo(&registro_, &registro_);
    });
    tablero_paso("flexion", [this] {
      lee_secciones_en_barras();
      calcula_flectores_ultimos(&registro_, &registro_);
      comprueba_flexion_elu_tablero();
    });
    tablero_paso("cortante, torsion e interaccion", [this] {
      lee_secciones_en_barras();
      lee_listado_flexion_elu();
      calcula_cortantes_ultimos(&registro_);
      comprueba_cortante_elu_tablero();
      carga_envolvente_interaccion(1);
      calcula_torsores_ultimos(&registro_);
      comprueba_interaccion_elu_tablero(&registro_);
    });
  }

  // The rows of a numbered listing after the listing header and a head of `cabeza` lines.
  std::vector<std::string> elc_listado(const std::string& nombre, std::size_t cabeza) const {
    const auto l = lineas_host(host(nombre));
    const std::size_t saltar = elc_kCabeceraListado + cabeza;
    return l.size() > saltar ? std::vector<std::string>(l.begin() + static_cast<long>(saltar), l.end())
                             : std::vector<std::string>{};
  }
};

TEST_F(ElsCadena, LaSecuenciaDeServicioSobreUnaObraCalculada) {
  posproceso_preproceso();
  ASSERT_TRUE(posproceso_calcula_vasmo(true));
  ASSERT_TRUE(posproceso_calcula_vasmo(false));
  posproceso_lee_datos();
  ASSERT_EQ(numero_puntos_calculo(), elc_kPuntos);
  elc_tablas_elu();
  elc_tablas_servicio();
  elc_secuencia_elu();

  // Steps 5 to 8 of the main window's sequence.
  tablero_paso("tensiones", [this] {
    calcula_tensiones_proceso_constructivo(&registro_, &registro_);
    calcula_tensiones_envolventes_sv(&registro_, &registro_);
    suma_tensiones_tiempo_cero(&registro_);
    suma_tensiones_tiempo_infinito(&registro_);
    genera_resultados_plastificaciones_locales(&registro_);
  });
  tablero_paso("fisuracion", [this] {
    comprueba_fisuracion_poco_probable(&registro_);
    calcula_ancho_fisura_cuasi_permanente();
    comprueba_fisuracion_losa(&registro_);
  });
  int limite = 0;
  tablero_paso("deformaciones", [&limite] {
    lee_tipo_puente_flecha(ArchivoDatos, limite);
    comprueba_flechas(true, limite);
    comprueba_flechas(false, limite);
  });
  tablero_paso("contraflechas", [] {
    lee_flechas_vasmo(TiempoCargasMuertas, TiempoCalculoVasmo);
    calcula_contraflechas();
  });
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(limite, 1);
  ASSERT_EQ(NumFasesPC, 5);

  // Every file of the sequence.
  std::vector<std::string> archivos = {"obraPC.RES",  "obraF.DEF", "obraN.DEF", "obra.CON",
                                       "obra.CTF",    "obra.CON.DPL", "obra.PF.DPL", "obra.PP.DPL",
                                       "obraN.FP0",   "obraN.FPI", "obraF.FQ0", "obraF.FQI",
                                       "obraF.FQ0.DPL", "obraF.FQI.DPL", "obra.FS0", "obra.FSI"};
  for (int q = 1; q <= NumFasesPC; ++q)
    for (const char* s : {"", ".DPL"}) archivos.push_back("obraR.F" + std::to_string(q) + s);
  for (const char* m : {"F", "N"})
    for (const char* c : {"F", "P"})
      for (const char* t : {"0", "I"})
        for (const char* s : {"", ".DPL"}) archivos.push_back(std::string("obra") + m + ".P" + c + t + s);
  const std::pair<const char*, const char*> materiales[] = {{"AES", "AE"}, {"HMG", "HM"}, {"PSV", "PV"}};
  for (const auto& [tabla, suma] : materiales)
    for (const char* c : {"FR", "PP", "CP"})
      for (const char* e : {"MY", "VZ"})
        for (const char* m : {"F", "N"}) {
          archivos.push_back(std::string("T") + tabla + c + e + (m[0] == 'F' ? ".RF" : ".RNF"));
          for (const char* t : {"0", "I"}) archivos.push_back(std::string(suma) + c + e + m + t + ".RES");
        }
  ASSERT_EQ(archivos.size(), 16u + 2u * 5 + 16 + 36 + 72);
  for (const auto& a : archivos) EXPECT_TRUE(std::filesystem::exists(host(a))) << a;

  // The sums: at each instant the table's rows plus the construction-process stresses of the
  // section's own station (steel of the case's model, the shear stress of the uncracked model).
  const std::pair<double, const char*> instantes[] = {{TiempoCargasMuertas, "0"},
                                                      {TiempoCalculoVasmo, "I"}};
  for (const auto& [t, letra] : instantes) {
    tablero_paso("proceso al instante", [t = t] {
      lee_cortantes_vasmo(t);
      calcula_tension_tangencial_vasmo();
    });
    for (const bool fisurado : {true, false}) {
      tablero_paso("acero al instante", [t = t, fisurado] { lee_tensiones_acero_vasmo(fisurado, t); });
      const std::string caso = std::string("FRMY") + (fisurado ? "F" : "N") + letra;
      SCOPED_TRACE(caso);
      const auto tabla = elc_filas(host(fisurado ? "TAESFRMY.RF" : "TAESFRMY.RNF"));
      const auto suma = elc_filas(host("AE" + caso + ".RES"));
      ASSERT_EQ(tabla.size(), 2u * elc_kPuntos);
      ASSERT_EQ(suma.size(), 2u * elc_kPuntos);
      for (const auto& [clave, filas] : suma) {
        const auto [n, inicio] = clave;
        const LadoPunto lado = inicio ? LadoPunto::Der : LadoPunto::Izq;
        const int s = estacion_vasmo_punto(n, lado);
        const auto& base = tabla.at(clave);
        SCOPED_TRACE(std::to_string(n) + (inicio ? " ini" : " fin"));
        for (const auto* par : {&filas.min, &filas.max}) {
          const auto& b = par == &filas.min ? base.min : base.max;
          ASSERT_GE(par->size(), 5u);
          ASSERT_GE(b.size(), 3u);
          EXPECT_NEAR((*par)[0], b[0] + TensionesAceroPC[s][1], 0.011);
          EXPECT_NEAR((*par)[1], b[1] + TensionesAceroPC[s][2], 0.011);
          EXPECT_NEAR((*par)[2], b.back() + TensionTangencialVasmo[n][lado], 0.011);
        }
      }
    }
  }

  // Plastification, frequent combination, cracked model, t = 0: each section's chart row holds
  // the greatest and least comparison stress of the My and Vz sums (MPa).
  {
    const auto my = elc_filas(host("AEFRMYF0.RES"));
    const auto vz = elc_filas(host("AEFRVZF0.RES"));
    const auto grafico = elc_filas_dpl(host("obraF.PF0.DPL"));
    ASSERT_GE(grafico.size(), 2u * elc_kPuntos);
    for (int n = 1; n <= elc_kPuntos; ++n) {
      for (const bool inicio : {true, false}) {
        SCOPED_TRACE(std::to_string(n) + (inicio ? " ini" : " fin"));
        double mayor = -1e6, menor = 1e6;
        for (const auto* f : {&my.at({n, inicio}), &vz.at({n, inicio})})
          for (const auto* fila : {&f->min, &f->max})
            for (std::size_t i : {3u, 4u}) {
              mayor = std::max(mayor, (*fila)[i]);
              menor = std::min(menor, (*fila)[i]);
            }
        const auto& fila = grafico[static_cast<std::size_t>(2 * (n - 1) + (inicio ? 0 : 1))];
        ASSERT_GE(fila.size(), 3u);
        EXPECT_NEAR(fila[1], mayor / kKgcm2PorMpa, 0.0011);
        EXPECT_NEAR(fila[2], menor / kKgcm2PorMpa, 0.0011);
      }
    }
  }

  // Cracking at t = 0: a slab row of the rare sums cracks when a fibre exceeds
  // fct = 3·(fck/10)^(2/3); the quasi-permanent listing gives a width for those rows only.
  {
    const double fct = 3.0 * std::pow(FckHormigon / 10.0, 2.0 / 3.0);
    const auto hormigon = elc_filas(host("HMPPMYN0.RES"));
    const auto armadura = elc_filas(host("PVCPMYF0.RES"));
    const auto anchos = elc_listado("obraF.FQ0", 10);
    ASSERT_EQ(anchos.size(), 3u * 2 * elc_kPuntos);
    int fisuradas = 0, sanas = 0, con_ancho = 0;
    for (int n = 1; n <= elc_kPuntos; ++n) {
      for (const bool inicio : {true, false}) {
        const auto& f = hormigon.at({n, inicio});
        const std::size_t bloque = 3u * static_cast<std::size_t>(2 * (n - 1) + (inicio ? 0 : 1));
        for (const bool minimo : {true, false}) {
          SCOPED_TRACE(std::to_string(n) + (inicio ? " ini" : " fin") + (minimo ? " MIN" : " MAX"));
          const auto& fila = minimo ? f.min : f.max;
          const bool fisurada = fila[0] > fct || fila[1] > fct;
          (fisurada ? fisuradas : sanas)++;
          const auto& bandera = inicio ? LosaFisuradaT0Der[n] : LosaFisuradaT0Izq[n];
          EXPECT_EQ(minimo ? bandera.minimo : bandera.maximo, fisurada);
          const std::string& listado = anchos[bloque + (minimo ? 0 : 1)];
          if (!fisurada) {
            EXPECT_NE(listado.find("--"), std::string::npos) << listado;
            continue;
          }
          // A cracked row lists the top and bottom layer of the quasi-permanent sums and, when
          // one of them is in tension, its width.
          const auto& capas = minimo ? armadura.at({n, inicio}).min : armadura.at({n, inicio}).max;
          const auto valores = elc_numeros(listado.substr(23));
          ASSERT_GE(valores.size(), 2u);
          EXPECT_NEAR(valores[0], capas[0], 0.005);
          EXPECT_NEAR(valores[1], capas[1], 0.005);
          if (valores.size() == 3) ++con_ancho;
        }
      }
    }
    EXPECT_GT(fisuradas, 0);
    EXPECT_GT(sanas, 0);
    EXPECT_GT(con_ancho, 0);
  }

  // Deflections: the mid-span values of each model's tables against L/1000.
  for (int m = 0; m < 2; ++m) {
    const auto filas = elc_listado(m == 0 ? "obraF.DEF" : "obraN.DEF", 10);
    ASSERT_EQ(filas.size(), 4u);
    for (int v = 0; v < 2; ++v) {
      const auto x = elc_numeros(filas[static_cast<std::size_t>(2 * v + 1)]);
      ASSERT_EQ(x.size(), 6u);
      EXPECT_DOUBLE_EQ(x[1], v == 0 ? 20.0 : 25.0);
      EXPECT_NEAR(x[2], x[1] / 1000.0, 0.0005);
      EXPECT_NEAR(x[3], elc_kFlechas[m][v][0], 0.0005);
      EXPECT_NEAR(x[4], elc_kFlechas[m][v][1], 0.0005);
    }
  }

  // Camber: the listed deflections at both instants are the normal-equation parabolas over the
  // six nodes of each span of the real run; cambers never negative, nil at the supports.
  {
    const auto filas = elc_listado("obra.CON", 10);
    ASSERT_EQ(filas.size(), 2u * 13);
    for (int v = 0; v < 2; ++v) {
      const double luz = v == 0 ? 20.0 : 25.0;
      std::vector<double> x, y0, yinf;
      for (int i = 1; i <= 6; ++i) {
        x.push_back((i - 1) * luz / 5);
        y0.push_back(FlechasVasmoT0[5 * v + i]);
        yinf.push_back(FlechasVasmoTinf[5 * v + i]);
      }
      EXPECT_LT(FlechasVasmoTinf[5 * v + 3], FlechasVasmoT0[5 * v + 3]);  // creep adds sag
      const auto a0 = elc_normales(x, y0);
      const auto ainf = elc_normales(x, yinf);
      for (int j = 0; j <= 10; ++j) {
        SCOPED_TRACE(std::to_string(v + 1) + " " + std::to_string(j));
        const double xj = j * luz / 10;
        const auto f = elc_numeros(filas[static_cast<std::size_t>(13 * v + 2 + j)]);
        ASSERT_EQ(f.size(), 5u);
        EXPECT_NEAR(f[0], xj, 0.005);
        EXPECT_NEAR(f[1], 1000.0 * std::fabs(a0[0] + a0[1] * xj + a0[2] * xj * xj), 0.0051);
        EXPECT_NEAR(f[2], 1000.0 * std::fabs(ainf[0] + ainf[1] * xj + ainf[2] * xj * xj), 0.0051);
        EXPECT_GT(f[3], 0.0);
        EXPECT_LE(f[3], 1.0);
        EXPECT_GE(f[4], 0.0);
        if (j == 0 || j == 10) {
          EXPECT_EQ(f[4], 0.0);
        }
      }
    }
    const auto grafico = elc_filas_dpl(host("obra.CON.DPL"));
    ASSERT_EQ(grafico.size(), 2u * 11);
    EXPECT_DOUBLE_EQ(grafico[10][0], 20.0);
    EXPECT_DOUBLE_EQ(grafico[11][0], 20.0);
    EXPECT_DOUBLE_EQ(grafico.back()[0], 45.0);
  }
}

}  // namespace
